// Marks a body that trampolines throw (the player) and applies the throw to its rigid body.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Rigidbody;

class TrampolineTarget final : public Behaviour {
public:
    void Setup(Rigidbody& rigidbody);
    // An impulse: the speed changes by direction / mass.
    void ForceJump(Vector3 direction);

private:
    Ref<Rigidbody> _rigidbody;
};

}  // namespace vg
