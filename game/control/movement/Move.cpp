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
        body->SetVelocity(direction * (_speed * _speedMultiplier) + Vector3(0, velocity.y, 0));
    }
    if ((_moving || autoRotate) && direction.SqrMagnitude() > 1e-12f) {
        if (Transform* model = _model.Get()) {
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
    float rate = _stoppingSpeed + 0.5f * Mathf::Clamp01(_speedMultiplier);
    _speedMultiplier = Mathf::MoveTowards(_speedMultiplier, 0, rate * scene().Context().time->DeltaTime());
}

void PlayerMove::Awake() {
    if (_mainCamera)
        return;
    if (Camera* camera = Camera::Main(scene()))
        _mainCamera = TransformRef(camera->transform());
}

void PlayerMove::GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) {
    float length = std::sqrt(vertical * vertical + horizontal * horizontal);
    rawDirection = length > 0.00001f ? Vector3(vertical / length, 0, -horizontal / length) : Vector3(0, 0, 0);

    // Without a camera the character's own axes stand in.
    Transform& camera = _mainCamera ? *_mainCamera.Get() : transform();
    Vector3 forward = camera.Forward();
    if (rawDirection.SqrMagnitude() < 1e-10f) {
        // Not renormalised: a steep view glides slower.
        direction = Vector3(forward.x, 0, forward.z);
        return;
    }
    // The stick's up pushes along the view, its right along the view's right: rotating the
    // raw (v, 0, -h) by (yaw - 90) about the vertical gives v*F + h*R.
    float yaw = camera.EulerAngles().y;
    if (yaw < 0)
        yaw += 360;
    direction = Quaternion::AngleAxis(yaw - 90, Vector3::Up()) * rawDirection;
}

void BotMove::GetDirection(float horizontal, float vertical, Vector3& rawDirection, Vector3& direction) {
    Vector3 raw(horizontal, 0, vertical);
    rawDirection = raw.Magnitude() > 0.00001f ? raw.Normalized() : Vector3(0, 0, 0);
    if (rawDirection.SqrMagnitude() < 1e-10f) {
        Vector3 forward = transform().Forward();
        direction = Vector3(forward.x, 0, forward.z);
    } else {
        direction = rawDirection;
    }
}

}  // namespace vg
