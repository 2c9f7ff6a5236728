// A body the physics step moves: velocity, gravity, impulses; or kinematic, placed only by code.
// Its colliders are the enabled colliders on its object and below (up to a nearer body).
// A body left exactly where and as it was by a step sleeps: the steps pass it over until something
// it could feel changes (a setter here that changes a value, its transform or a collider near it,
// a collider added or removed there). A step would have found the same nothing, so waking is exact.
#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // mass * distance / time^2, spread over one fixed step
    Acceleration,    // distance / time^2, spread over one fixed step, mass ignored
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, mass ignored
};

class Rigidbody : public Behaviour {
public:
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 v);
    // Kinematic bodies ignore forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    float Mass() const { return _mass; }
    // A mass of zero or less is taken as a tiny positive mass, so impulses stay finite.
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool FreezeRotation() const { return _freezeRotation; }
    // Freezing also stops any spin.
    void SetFreezeRotation(bool freeze);
    // Radians per second about the world axes; turns the transform (not the boxes) each step.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 w);

    Vector3 Position() const;
    // Places the body at once (kinematic moves, teleports); the next step starts from there.
    void MovePosition(Vector3 position);

    // True while the steps pass this body over; see the class comment.
    bool IsSleeping() const { return _sleepSlot >= 0; }
    // For a change the world cannot see; every change made through the engine wakes it already.
    void WakeUp();

    // The solid and trigger colliders that move with this body, in the order they were enabled.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    Vector3 _velocity{};
    Vector3 _angularVelocity{};
    float _mass = 1.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    PhysicsWorld* _world = nullptr;
    size_t _bodySlot = 0;  // index in the world's body list
    int _sleepSlot = -1;   // index in the world's sleeper list, -1 while awake
    std::vector<Collider*> _colliders;
};

}  // namespace vg
