// The movement router of the courses, the Sandbox and the hub: read the stick, look, jump, sprint
// and zoom every frame; walk every physics step. Its factory sits beside it.
#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/control/movement/IMovementRouter.h"
#include "game/control/movement/MovementRouterFactory.h"

namespace vg {

class IInput;
class IDisplacementObject;
class ICameraMovement;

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

class ObbyMovementRouterFactory final : public MovementRouterFactory {
public:
    using MovementRouterFactory::MovementRouterFactory;
    std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                            IDisplacementObject& displacementObject) override;
};

}  // namespace vg
