// Walking: sets a character body's horizontal velocity every physics step, turns its model towards
// the walking direction and lets the speed factor decay after the input stops.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Rigidbody;
class Transform;

class Move : public Behaviour {
public:
    struct Settings {
        float speed = 5;
        float rotationSpeed = 8;
        float stoppingSpeed = 0;
    };

    void Setup(Rigidbody& rigidbody, Transform& model, Settings settings);

    bool TryMove(float horizontal, float vertical, bool autoRotate);
    bool CanMove() const { return _canMove; }
    void Enable() { _canMove = true; }
    bool Moving() const { return _moving; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    void ChangeSpeedMultiplier(float value) { _speedMultiplier = value; }
    void ResetSpeedMultiplier() { _speedMultiplier = 0; }
    Rigidbody* Body() const { return _rigidbody.Get(); }

    void Update() override;
    // A body switched off (its character died) keeps no glide for when it comes back.
    void OnDisable() override {
        _speedMultiplier = 0;
        _moving = false;
    }

protected:
    virtual void GetDirection(float horizontal, float vertical, Vector3& rawDirection,
                              Vector3& direction) = 0;

private:
    Ref<Rigidbody> _rigidbody;
    TransformRef _model;
    float _speed = 5;
    float _rotationSpeed = 8;
    float _stoppingSpeed = 0;
    float _speedMultiplier = 0;
    bool _canMove = true;
    bool _moving = false;
};

}  // namespace vg
