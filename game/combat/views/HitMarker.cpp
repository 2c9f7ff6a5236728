/*
 * Plays the shot and hit sounds for one player and flashes the marker on a hit. Hit sets the time
 * left, Update counts it down, and Paint turns it into the alpha of the marker's graphics.
 */
#include "game/combat/views/HitMarker.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {

void HitMarker::Setup(const ICombatCharacter& player, GameObject& marker, SoundSource* shotSound,
                      SoundSource* hitSound) {
    _player = &player;
    _marker = Ref<GameObject>(&marker);
    _shotSound = Ref<SoundSource>(shotSound);
    _hitSound = Ref<SoundSource>(hitSound);
    _left = 0;
    // Painting with no time left makes the marker transparent from the start.
    Paint();
}

void HitMarker::Shot(const ICombatCharacter* shooter) {
    // The second test keeps a null shooter from matching a player not yet set.
    if (shooter != _player || !_player)
        return;
    if (SoundSource* sound = _shotSound.Get())
        sound->Play();
}

void HitMarker::Hit(const ICombatCharacter* shooter) {
    if (shooter != _player || !_player)
        return;
    if (SoundSource* sound = _hitSound.Get())
        sound->Play();
    _left = ShowSeconds;
    Paint();
}

void HitMarker::Update() {
    if (_left <= 0)
        return;
    // Stopping at exactly 0 makes the last Paint write alpha 0, after which Update returns early.
    _left = std::max(0.0f, _left - scene().Context().time->DeltaTime());
    Paint();
}

void HitMarker::Paint() {
    GameObject* marker = _marker.Get();
    if (!marker)
        return;
    // Full at the hit, fading out over the time it shows.
    for (Graphic* graphic : marker->GetComponentsInChildren<Graphic>(true)) {
        Color color = graphic->GetColor();
        // With 0.1 s left of 0.25 the alpha is 0.4.
        color.a = _left / ShowSeconds;
        graphic->SetColor(color);
    }
}

}  // namespace vg
