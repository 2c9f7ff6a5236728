// Composes the player's movement: the camera views, the movement facade and the mode's router,
// then walks the router every frame and physics step.
#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "game/control/movement/MovementRouterFactory.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class Sprint;
class PlayerMove;
class Jump;
class CameraMovement;
class CharacterMovementAdapter;
class IMovementRouter;

class MovementRoot final : public LoopingCompositeRoot {
public:
    // Scene data.
    void Setup(Sprint& sprint, PlayerMove& move, Jump& jump, CameraMovement& cameraMovement);

    // Called by the mode root during its own composition, before this root is composed.
    void Initialize(MovementRouterFactory& movementRouter);
    void Compose() override;

    IMovementRouter* MovementRouter() const { return _movementRouter.get(); }
    CameraMovement* Camera() const { return _cameraMovement.Get(); }
    MovementRoot();
    ~MovementRoot() override;

private:
    Ref<Sprint> _sprint;
    Ref<PlayerMove> _move;
    Ref<Jump> _jump;
    Ref<CameraMovement> _cameraMovement;
    std::unique_ptr<CharacterMovementAdapter> _adapter;
    std::unique_ptr<IMovementRouter> _movementRouter;
};

}  // namespace vg
