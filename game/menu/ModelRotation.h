// Turns a model about the world's vertical axis while the player drags the look control.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class IInput;

class ModelRotation final : public Behaviour {
public:
    // rotationSpeed: degrees per second per unit of horizontal drag.
    explicit ModelRotation(GameObject* model = nullptr, float rotationSpeed = 30);

    // Borrowed: the hub's root owns the input for the scene's life.
    void Initialize(IInput& input) { _input = &input; }

    void Update() override;

private:
    float _rotationSpeed;
    Ref<GameObject> _model;
    IInput* _input = nullptr;
};

}  // namespace vg
