// A trigger volume (spikes, fire) that hurts a character standing in it once every `delay` seconds.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class TrapTrigger final : public Behaviour {
public:
    // The damage must not be negative; a trap that has been idle for its delay hurts at once.
    void Setup(int damage, float delay);

    void Update() override;
    // Entering counts as staying, so an idle trap hurts on the step a character steps in.
    void OnTriggerEnter(Collider& other) override { Stay(other); }
    void OnTriggerStay(Collider& other) override { Stay(other); }

private:
    void Stay(Collider& other);

    int _damage = 10;
    float _delay = 1;
    float _currentTime = 0;
};

}  // namespace vg
