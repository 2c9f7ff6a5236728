// The sword on its hand model: a swing hits every character in a sphere around the blade, pushes
// them up, then the sword cools down. A new sword waits one cool-down before its first swing.
#pragma once

#include <span>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace vg {

class ICombatCharacter;

class Sword final : public Behaviour {
public:
    // At most this many colliders are looked at per swing.
    static constexpr int HitBufferSize = 5;

    struct Settings {
        int damage = 25;
        float attackRadius = 1.2f;
        float attackForce = 3;  // upward push per hit
        float attackDelay = 0.5f;
        LayerMask attackLayers;
    };
    // Scene data: values that are not finite, a negative damage, radius or delay are refused.
    void Setup(const Settings& settings);

    bool CanAttack() const { return _canAttack; }
    // The number of characters this swing killed. Refused while cooling down.
    int Attack(std::span<const ICombatCharacter* const> without);

    void Update() override;

private:
    Settings _settings;
    float _elapsedTime = 0;
    bool _canAttack = false;
};

}  // namespace vg
