/*
 * Assembles the player's movement in three ordered stages. Setup stores the scene's components,
 * Initialize wraps them in an adapter and has the mode's factory build a router on it, and Compose
 * prepares the camera and puts the router into both loops. Initialize and Compose throw if the
 * stage before them has not supplied what they need.
 */
#include "game/control/movement/MovementRoot.h"

#include "engine/core/Errors.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/movement/CharacterMovementAdapter.h"
#include "game/control/movement/IMovementRouter.h"
#include "game/control/movement/Jump.h"
#include "game/control/movement/Move.h"
#include "game/control/movement/PlayerMove.h"
#include "game/control/movement/Sprint.h"
#include "game/frame/composition/GameFixedLoopGroup.h"
#include "game/frame/composition/GameLoopGroup.h"

namespace vg {

// Defined here because destroying the unique_ptr members needs the complete adapter and router
// types, which the header only forward-declares.
MovementRoot::MovementRoot() = default;
MovementRoot::~MovementRoot() = default;

void MovementRoot::Setup(Sprint& sprint, PlayerMove& move, Jump& jump, CameraMovement& cameraMovement) {
    _sprint = Ref<Sprint>(&sprint);
    _move = Ref<PlayerMove>(&move);
    _jump = Ref<Jump>(&jump);
    _cameraMovement = Ref<CameraMovement>(&cameraMovement);
}

void MovementRoot::Initialize(MovementRouterFactory& movementRouter) {
    if (!_move || !_jump || !_sprint || !_cameraMovement)
        throw NullReferenceException("MovementRoot needs its move, jump, sprint and camera");
    // The adapter comes first because the router is built on a reference to it; this root owns
    // both.
    _adapter = std::make_unique<CharacterMovementAdapter>(*_move, *_jump, *_sprint);
    _movementRouter = movementRouter.Create(*_cameraMovement, *_adapter);
}

void MovementRoot::Compose() {
    if (!_movementRouter)
        throw InvalidOperationException("Need initialize");
    // The last two camera arguments share this one state object rather than holding equal copies.
    auto third = std::make_shared<CameraDefinitionState>(CameraDefinitionState::ThirdPerson());
    _cameraMovement->Initialize(std::make_shared<CameraDefinitionState>(CameraDefinitionState::FirstPerson()),
                                third, third);
    // The groups get raw pointers to the same router, whose ownership stays with _movementRouter.
    _gameLoop = std::make_unique<GameLoopGroup>(std::vector<IGameLoop*>{_movementRouter.get()});
    _gameFixedLoop =
        std::make_unique<GameFixedLoopGroup>(std::vector<IGameFixedLoop*>{_movementRouter.get()});
}

}  // namespace vg
