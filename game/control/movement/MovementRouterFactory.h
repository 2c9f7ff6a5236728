// Builds the movement router of a mode: the mode root makes the factory with its input and hands it
// to the movement root, which asks for its router without knowing the mode.
#pragma once

#include <memory>

namespace vg {

class ICameraMovement;
class IDisplacementObject;
class IInput;
class IMovementRouter;

class MovementRouterFactory {
public:
    explicit MovementRouterFactory(IInput& input) : _input(input) {}
    virtual ~MovementRouterFactory() = default;
    virtual std::unique_ptr<IMovementRouter> Create(ICameraMovement& cameraMovement,
                                                    IDisplacementObject& displacementObject) = 0;

protected:
    IInput& _input;
};

}  // namespace vg
