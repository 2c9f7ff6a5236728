// Removes a finished one-shot effect: once its particle system stops playing, its object goes.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class DestroyParticleSystem final : public Behaviour {
public:
    explicit DestroyParticleSystem(ParticleSystem* particleSystem = nullptr)
        : _particleSystem(particleSystem) {}

    void Update() override;

private:
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace vg
