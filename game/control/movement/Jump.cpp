#include "game/control/movement/Jump.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/control/movement/Move.h"

namespace vg {

void Jump::Setup(Rigidbody& rigidbody, Move& move, Settings settings) {
    _rigidbody = Ref<Rigidbody>(&rigidbody);
    _move = Ref<Move>(&move);
    _settings = settings;
}

bool Jump::TryJump() {
    if (!_grounded || !_canJump)
        return false;
    Rigidbody* body = _rigidbody.Get();
    if (Move* move = _move.Get())
        move->ResetSpeedMultiplier();
    _canJump = false;
    _jumping = true;
    // The body leaves the ground now: neither a reading from before the take-off nor one taken
    // while still within reach of the floor may allow a second launch in mid-air, so the next
    // ground watch comes a full period after the take-off.
    _grounded = false;
    _currentTimeStep = 0;
    if (body) {
        Vector3 v = body->Velocity();
        body->SetVelocity(Vector3(v.x, 0, v.z));
        float gravityY = scene().Context().physics->Gravity().y;
        body->AddForce(Vector3(0, std::sqrt(_settings.jumpHeight * -2.0f * gravityY), 0),
                       ForceMode::VelocityChange);
    }
    if (!_enableJumpScheduled) {
        _enableJumpScheduled = true;
        Invoke([this] { EnableJump(); }, TimeToEnableJump);
    }
    return true;
}

void Jump::FixedUpdate() {
    if (++_currentTimeStep < StepToExecute)
        return;
    RaycastHit hit;
    _grounded = scene().Context().physics->BoxCast(
        transform().Position(), _settings.groundCollisionSize * 0.5f, Vector3::Down(),
        _settings.groundCollisionDistance, hit, _settings.groundCollisions);
    if (Move* move = _move.Get())
        move->Enable();
    if ((!_grounded || _jumping) && !_endJumpScheduled) {
        _endJumpScheduled = true;
        Invoke([this] { EndJump(); }, TimeToEndJump);
    }
    _currentTimeStep = 0;
}

void Jump::EnableJump() {
    _enableJumpScheduled = false;
    _canJump = true;
}

void Jump::EndJump() {
    _endJumpScheduled = false;
    _jumping = false;
    if (!_enableMoveScheduled) {
        _enableMoveScheduled = true;
        Invoke([this] { EnableMove(); }, TimeToEnableMoveAfterJump);
    }
}

void Jump::EnableMove() {
    _enableMoveScheduled = false;
    if (Move* move = _move.Get())
        move->Enable();
}

}  // namespace vg
