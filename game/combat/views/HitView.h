// The particle burst a character gives off when hit, played where the character stands.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vg {

class ParticleSystem;

class HitView final : public Behaviour {
public:
    // The effect lives outside the character's body so that a killing hit's burst outlives the body;
    // it is moved to `at` before it plays.
    void Setup(ParticleSystem& effect, Transform* at);
    void Execute();

private:
    Ref<ParticleSystem> _effect;
    Ref<GameObject> _at;
};

}  // namespace vg
