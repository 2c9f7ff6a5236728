#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

namespace {
constexpr float MinimumMass = 1e-7f;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic)
        return;
    float step = Time::DefaultFixedDeltaTime;
    if (Time* time = scene().Context().time)
        step = time->FixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            _velocity += force * (step / _mass);
            break;
        case ForceMode::Acceleration:
            _velocity += force * step;
            break;
        case ForceMode::Impulse:
            _velocity += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocity += force;
            break;
    }
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MinimumMass);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (freeze)
        _angularVelocity = {};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    _angularVelocity = _freezeRotation ? Vector3{} : w;
}

Vector3 Rigidbody::Position() const {
    return transform().Position();
}

void Rigidbody::MovePosition(Vector3 position) {
    transform().SetPosition(position);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = scene().Context().physics)
        world->RegisterBody(*this);
}

void Rigidbody::OnDisable() {
    if (_world)
        _world->UnregisterBody(*this);
}

}  // namespace vg
