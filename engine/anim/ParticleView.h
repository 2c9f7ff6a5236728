// Draws a particle system's live particles as small tinted cubes: one pooled mesh renderer per
// particle, placed, sized and coloured late in every frame.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class MeshRenderer;

class ParticleView final : public Behaviour {
public:
    explicit ParticleView(ParticleSystem* particleSystem = nullptr) : _particleSystem(particleSystem) {}

    void LateUpdate() override;
    // Cubes shown in the last frame.
    size_t Shown() const { return _shown; }

private:
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<MeshRenderer>> _cubes;
    size_t _shown = 0;
};

}  // namespace vg
