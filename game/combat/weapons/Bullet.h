// A fired bolt: flies under gravity, sticks in what it touches once it has flown a moment, hurts
// the first character it touches other than its shooter and is gone after a few seconds.
#pragma once

#include <functional>

#include "engine/core/Vector.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class ICombatCharacter;
class Rigidbody;

class Bullet final : public Behaviour {
public:
    static constexpr float DelayToEnableKinematic = 0.1f;

    // Scene data: damage must not be negative, the body must be this bullet's own.
    void Setup(int damage, Rigidbody& rigidbody, int delayToDestroy = 5, float hitPush = 3);

    // direction is the launch velocity; without is never hurt; onKill may be empty.
    void Push(Vector3 direction, const ICombatCharacter* without, std::function<void()> onKill);

    bool Stuck() const;

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    int _damage = 0;
    Ref<Rigidbody> _rigidbody;
    int _delayToDestroy = 5;
    float _hitPush = 3;
    const ICombatCharacter* _without = nullptr;
    std::function<void()> _onKill;
    bool _canEnableKinematic = false;
    bool _spent = false;
};

}  // namespace vg
