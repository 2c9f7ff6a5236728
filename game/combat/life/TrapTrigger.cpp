/*
 * Gathers frame time in Update and spends it in Stay: once the time reaches the delay, the next
 * collider with a TrapTarget is hurt and the timer restarts. The one timer serves the whole
 * volume, not each target.
 */
#include "game/combat/life/TrapTrigger.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/life/TrapTarget.h"

namespace vg {

void TrapTrigger::Setup(int damage, float delay) {
    if (damage < 0)
        throw ArgumentOutOfRangeException("damage");
    if (!std::isfinite(delay) || delay < 0)
        throw ArgumentOutOfRangeException("delay");
    _damage = damage;
    _delay = delay;
}

void TrapTrigger::Update() {
    if (Time* time = scene().Context().time)
        _currentTime += time->DeltaTime();
}

void TrapTrigger::Stay(Collider& other) {
    if (_currentTime < _delay)
        return;
    // A collider without a target leaves the timer running for the next one.
    if (auto* target = other.gameObject().GetComponent<TrapTarget>()) {
        target->Execute(_damage);
        // Time past the delay is dropped, not carried over: 1.3 seconds with a delay of 1 restarts
        // at 0.
        _currentTime = 0;
    }
}

}  // namespace vg
