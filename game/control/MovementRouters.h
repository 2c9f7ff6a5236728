// The per-mode glue between the input source, the player's movement and the camera: read the stick,
// look, jump, sprint and zoom every frame; walk every physics step.
#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/control/IMovementRouter.h"
#include "game/frame/RouterFactories.h"

namespace vg {

class IInput;
class IDisplacementObject;
class ICameraMovement;

// The router of the courses, the Sandbox and the hub.
class ObbyMovementRouter : public IMovementRouter {
public:
    ObbyMovementRouter(IInput& input, IDisplacementObject& movement, ICameraMovement& camera);

    IInput& Input() const override { return _input; }
    void Update(float deltaTime) override;
    void FixedUpdate() override;

private:
    IInput& _input;
    IDisplacementObject& _movement;
    ICameraMovement& _camera;
    Vector2 _moveDirection;
};

// OnlyUp and Sandbox walk exactly as the Obby does.
class OnlyUpMovementRouter final : public ObbyMovementRouter {
    using ObbyMovementRouter::ObbyMovementRouter;
};

class SandboxMovementRouter final : public ObbyMovementRouter {
    using ObbyMovementRouter::ObbyMovementRouter;
};

// BedWars: can be switched off (at a win); in first person the body turns with the view, and
// mobileInput lets the look delta act there without the look control being engaged.
class BedWarsMovementRouter final : public IMovementRouter {
public:
    BedWarsMovementRouter(IInput& input, IDisplacementObject& displacementObject, ICameraMovement& camera,
                          bool mobileInput);

    IInput& Input() const override { return _input; }
    void SetActive(bool value) { _enabled = value; }
    bool Enabled() const { return _enabled; }
    void Update(float deltaTime) override;
    void FixedUpdate() override;

private:
    IInput& _input;
    IDisplacementObject& _displacementObject;
    ICameraMovement& _camera;
    bool _mobileInput;
    bool _enabled = true;
    Vector2 _moveDirection;
};

class MainMenuMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

class ObbyMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

class OnlyUpMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

class SandboxMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

}  // namespace vg
