// The Obby checkpoint's collect effect: the first time its point completes, a "Collect" animation,
// a burst of particles and one leaderboard point.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Animator;
class ParticleSystem;
class PointTrigger;

class CheckPointsView final : public Behaviour {
public:
    static constexpr const char* CollectTrigger = "Collect";
    static constexpr int CollectScore = 1;

    // The animator and the particles are optional.
    void Setup(PointTrigger& point, Animator* animator, ParticleSystem* particleSystem);
    bool Activated() const { return _activated; }

    void Update() override;

private:
    Ref<PointTrigger> _point;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _particleSystem;
    bool _activated = false;
};

}  // namespace vg
