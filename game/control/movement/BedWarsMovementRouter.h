// The BedWars movement router: can be switched off (at a win); in first person the body turns with
// the view, and mobileInput lets the look delta act there without the look control being engaged.
#pragma once

#include "engine/core/Vector.h"
#include "game/control/movement/IMovementRouter.h"

namespace vg {

class IInput;
class IDisplacementObject;
class ICameraMovement;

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

}  // namespace vg
