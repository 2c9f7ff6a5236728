/*
 * Converts stick input into horizontal velocity, with a speed multiplier shared between callers
 * and this class. TryMove asks the subclass's GetDirection for a heading and records whether the
 * stick is pushed. Update reads that flag and lets the multiplier fall once the stick is released,
 * while Sprint raises it through ChangeSpeedMultiplier.
 */
#include "game/control/movement/Move.h"

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vg {

void Move::Setup(Rigidbody& rigidbody, Transform& model, Settings settings) {
    _rigidbody = Ref<Rigidbody>(&rigidbody);
    _model = TransformRef(model);
    _speed = settings.speed;
    _rotationSpeed = settings.rotationSpeed;
    _stoppingSpeed = settings.stoppingSpeed;
}

bool Move::TryMove(float horizontal, float vertical, bool autoRotate) {
    if (!_canMove) {
        _speedMultiplier = 0;
        return false;
    }
    Vector3 rawDirection, direction;
    GetDirection(horizontal, vertical, rawDirection, direction);
    _moving = rawDirection.Magnitude() > std::numeric_limits<float>::denorm_min();

    if (Rigidbody* body = _rigidbody.Get()) {
        Vector3 velocity = body->Velocity();
        // The vertical part is carried over so that walking does not cancel a jump or a fall.
        body->SetVelocity(direction * (_speed * _speedMultiplier) + Vector3(0, velocity.y, 0));
    }
    if ((_moving || autoRotate) && direction.SqrMagnitude() > 1e-12f) {
        if (Transform* model = _model.Get()) {
            // At rotation speed 8 and a 0.02 s step, t is 0.16 of the remaining turn; the clamp
            // prevents overshoot on long steps.
            float t = Mathf::Clamp01(_rotationSpeed * scene().Context().time->DeltaTime());
            model->SetRotation(Quaternion::Lerp(model->Rotation(), Quaternion::LookRotation(direction), t));
        }
    }
    return true;
}

void Move::Update() {
    if (_moving)
        return;
    if (_stoppingSpeed <= 0) {
        _speedMultiplier = 0;
        return;
    }
    // With a stopping speed of 1 and a multiplier of 1.5, the rate is 1.5 per second; below a
    // multiplier of 1 it eases towards 1.
    float rate = _stoppingSpeed + 0.5f * Mathf::Clamp01(_speedMultiplier);
    _speedMultiplier = Mathf::MoveTowards(_speedMultiplier, 0, rate * scene().Context().time->DeltaTime());
}

}  // namespace vg
