// What tells the player a shot went off and hit: the shot's sound as the bolt leaves, and on a hit
// a cross flashed at the middle of the screen with a short tick. One per scene, on the player's
// interface; a bullet finds it and reports only the player's own shots.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class GameObject;
class ICombatCharacter;
class SoundSource;

class HitMarker final : public Behaviour {
public:
    static constexpr float ShowSeconds = 0.25f;

    // marker: the pictures that flash (every graphic under it); sounds may be null.
    void Setup(const ICombatCharacter& player, GameObject& marker, SoundSource* shotSound,
               SoundSource* hitSound);

    // shooter: who fired; shots of others are not the player's to hear this way.
    void Shot(const ICombatCharacter* shooter);
    void Hit(const ICombatCharacter* shooter);
    bool Shown() const { return _left > 0; }

    void Update() override;

private:
    void Paint();

    const ICombatCharacter* _player = nullptr;
    Ref<GameObject> _marker;
    Ref<SoundSource> _shotSound;
    Ref<SoundSource> _hitSound;
    float _left = 0;
};

}  // namespace vg
