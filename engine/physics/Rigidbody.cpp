/*
 * Holds a body's motion settings and passes its changes on to the physics world, which does the
 * moving. The setters that affect motion compare the new value with the stored one and wake a
 * sleeping body only on a real change, so setting the same value every frame does not disturb its
 * sleep. Enabling registers the body with the scene's world, if there is one, and disabling takes
 * it out again.
 */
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

void Rigidbody::SetVelocity(Vector3 v) {
    if (!(v == _velocity))
        WakeUp();
    _velocity = v;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic)
        return;
    const Vector3 before = _velocity;
    float step = Time::DefaultFixedDeltaTime;
    if (Time* time = scene().Context().time)
        step = time->FixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            // Force 10 on mass 2 with a step of 0.02 adds 10 * 0.01 = 0.1 to the velocity.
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
    // Compares the result rather than the force, so a push too small to alter the stored velocity
    // leaves the body asleep.
    if (!(before == _velocity))
        WakeUp();
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MinimumMass);
}

void Rigidbody::SetUseGravity(bool use) {
    if (use != _useGravity)
        WakeUp();
    _useGravity = use;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic != _isKinematic)
        WakeUp();
    _isKinematic = kinematic;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freeze != _freezeRotation)
        WakeUp();
    _freezeRotation = freeze;
    if (freeze)
        _angularVelocity = {};
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    // While rotation is frozen any requested spin is stored as zero.
    Vector3 next = _freezeRotation ? Vector3{} : w;
    if (!(next == _angularVelocity))
        WakeUp();
    _angularVelocity = next;
}

void Rigidbody::WakeUp() {
    // WakeSleeper resets _sleepSlot to -1, so calling this again on an awake body does nothing.
    if (_world && _sleepSlot >= 0)
        _world->WakeSleeper(static_cast<uint32_t>(_sleepSlot));
}

Vector3 Rigidbody::Position() const {
    return transform().Position();
}

void Rigidbody::MovePosition(Vector3 position) {
    // Nothing is swept on the way, so the body can be placed inside a box.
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
