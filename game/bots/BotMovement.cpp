/*
 * Turns walk, sprint and jump requests into rigid-body velocity, with box casts for ground and
 * walls. TryMove applies the speed multiplier that the last Update left, so a bot starting from
 * rest gains speed only after the next Update. Update also refreshes grounding, lifts the wall
 * block and feeds the animation. Delayed calls end the jump state and the jump cool-down, each
 * guarded by a pending flag.
 */
#include "game/bots/BotMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

void BotMovement::Setup(Rigidbody* rigidbody, GameObject* model, LayerMask collisions,
                        BotMovementSettings settings) {
    _rigidbody = rigidbody;
    _model = model;
    _collisions = collisions;
    _settings = settings;
}

void BotMovement::Initialize(ICharacterMovementAnimation* characterMovementAnimation) {
    _characterMovementAnimation = characterMovementAnimation;
}

// BoxCast takes half extents, hence the halving: a size of 0.3, 0.5, 0.3 is cast as 0.15, 0.25,
// 0.15 from the bot's own position.
bool BotMovement::Probe(Vector3 direction, Vector3 size, float distance) const {
    RaycastHit hit;
    return scene().Context().physics->BoxCast(transform().Position(), size / 2.0f, direction, distance, hit,
                                              _collisions);
}

void BotMovement::Update() {
    float dt = scene().Context().time->DeltaTime();
    _grounded = Probe(Vector3::Down(), _settings.groundCollisionSize, _settings.groundCollisionDistance);
    if (_moving && _canMove)
        _speedMultiplier = _running ? _settings.sprintSpeedMultiplier : 1.0f;
    if (!_moving) {
        if (_settings.stoppingSpeed <= 0) {
            _speedMultiplier = 0;
        } else {
            // With stoppingSpeed 2, multiplier 1 and dt 0.1 the step is 0.1 * (2 + 0.5) = 0.25,
            // leaving 0.75. The max and min below keep the value from crossing zero.
            float step = dt * (_settings.stoppingSpeed + 0.5f * std::clamp(_speedMultiplier, 0.0f, 1.0f));
            _speedMultiplier = _speedMultiplier > 0 ? std::max(0.0f, _speedMultiplier - step)
                                                    : std::min(0.0f, _speedMultiplier + step);
        }
        _running = false;
    }
    // A wall found by TryMove blocks only until here; within one frame a blocked bot stays
    // blocked, as TryMove combines its probe with the old value.
    _canMove = true;
    // The pending flag allows one timer at a time; a bot still in the air when it fires gets a new
    // one on the next Update.
    if ((!_grounded || _jumping) && !_endJumpPending) {
        _endJumpPending = true;
        Invoke([this] { EndJump(); }, TimeToEndJump);
    }
    if (_characterMovementAnimation) {
        _characterMovementAnimation->ChangeSpeed(!_moving ? 0.0f : (_running ? 1.0f : 0.5f));
        _characterMovementAnimation->ChangeGrounded(_grounded);
    }
}

// Runs on a timer, not on landing, so _jumping can clear while the bot is still in the air.
void BotMovement::EndJump() {
    _endJumpPending = false;
    _jumping = false;
    if (!_enableMovePending) {
        _enableMovePending = true;
        Invoke(
            [this] {
                _enableMovePending = false;
                _canMove = true;
            },
            TimeToEnableMoveAfterJump);
    }
}

bool BotMovement::TryMove(float horizontal, float vertical) {
    Vector3 forward = _model ? _model->transform().Forward() : transform().Forward();
    _canMove = _canMove && !Probe(forward, _settings.wallCollisionSize, _settings.wallCollisionDistance);
    if (!_canMove) {
        Stop();
        return false;
    }
    Vector3 input(horizontal, 0, vertical);
    // Normalising keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71).
    Vector3 direction = input.Magnitude() > 1e-5f ? input.Normalized() : Vector3::Zero();
    _moving = direction != Vector3::Zero();
    // With no input the bot coasts along its own flattened forward, so what is left of the
    // multiplier can ease off.
    if (!_moving) {
        Vector3 own = transform().Forward();
        direction = Vector3(own.x, 0, own.z);
    }
    if (Rigidbody* body = _rigidbody.Get()) {
        Vector3 velocity = direction * (_speedMultiplier * _settings.speed);
        // Keeps the vertical speed, or walking would cancel falls and jumps.
        velocity.y = body->Velocity().y;
        body->SetVelocity(velocity);
    }
    if (GameObject* model = _model.Get(); model && direction.SqrMagnitude() > 1e-10f) {
        // The share of the remaining turn made in this call: speed 15 at dt 0.02 gives 0.3, and
        // from dt 1/15 on the model snaps round.
        float t = std::clamp(_settings.rotationSpeed * scene().Context().time->DeltaTime(), 0.0f, 1.0f);
        Transform& m = model->transform();
        m.SetRotation(Quaternion::Slerp(m.Rotation(), Quaternion::LookRotation(direction), t));
    }
    return true;
}

bool BotMovement::TryJump() {
    if (!_grounded || !_canJump)
        return false;
    _speedMultiplier = 0;
    _jumping = true;
    _canJump = false;
    if (Rigidbody* body = _rigidbody.Get()) {
        Vector3 v = body->Velocity();
        // Dropping the vertical speed first makes the jump height independent of any current rise
        // or fall.
        body->SetVelocity(Vector3(v.x, 0, v.z));
        float g = -scene().Context().physics->Gravity().y;
        // Launch speed from v = sqrt(2 * h * g): height 2 under gravity 9.81 gives about 6.26.
        body->AddForce(Vector3::Up() * std::sqrt(2.0f * _settings.jumpHeight * g), ForceMode::VelocityChange);
    }
    if (!_enableJumpPending) {
        _enableJumpPending = true;
        Invoke(
            [this] {
                _enableJumpPending = false;
                _canJump = true;
            },
            TimeToEnableJump);
    }
    return true;
}

// Weak input leaves a running sprint on. A sprint asked for at rest is cleared by the next Update
// unless TryMove sets the bot moving first.
bool BotMovement::TryEnableSprint(float horizontal, float vertical) {
    if (std::fabs(horizontal) > 0.5f || std::fabs(vertical) > 0.5f) {
        _running = true;
        return true;
    }
    return _running;
}

void BotMovement::Stop() {
    _moving = false;
    _speedMultiplier = 0;
    if (Rigidbody* body = _rigidbody.Get()) {
        Vector3 v = body->Velocity();
        body->SetVelocity(Vector3(0, v.y, 0));
    }
    _running = false;
}

}  // namespace vg
