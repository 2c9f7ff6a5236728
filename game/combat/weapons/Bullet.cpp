/*
 * Launches a projectile, turns it along its velocity and handles what it touches. Setup must come
 * before Push, which needs the body and the lifetime. A collision may freeze the body, and
 * separately may hurt one character, report to the hit marker and end the bullet.
 */
#include "game/combat/weapons/Bullet.h"

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/life/ICombatCharacter.h"
#include "game/combat/views/HitMarker.h"

namespace vg {

void Bullet::Setup(int damage, Rigidbody& rigidbody, int delayToDestroy, float hitPush) {
    if (damage < 0)
        throw ArgumentOutOfRangeException("damage");
    if (delayToDestroy < 0)
        throw ArgumentOutOfRangeException("delayToDestroy");
    _damage = damage;
    _rigidbody = Ref<Rigidbody>(&rigidbody);
    _delayToDestroy = delayToDestroy;
    _hitPush = hitPush;
}

void Bullet::Push(Vector3 direction, const ICombatCharacter* without, std::function<void()> onKill) {
    _without = without;
    // A velocity change ignores the body's mass, so direction is the speed gained.
    if (Rigidbody* body = _rigidbody.Get())
        body->AddForce(direction, ForceMode::VelocityChange);
    // Until this delay passes, a contact does not freeze the bolt, though it can already hurt.
    Invoke([this] { _canEnableKinematic = true; }, DelayToEnableKinematic);
    _onKill = std::move(onKill);
    scene().Destroy(&gameObject(), static_cast<float>(_delayToDestroy));
    if (HitMarker* marker = scene().FindObjectOfType<HitMarker>())
        marker->Shot(without);
}

bool Bullet::Stuck() const {
    const Rigidbody* body = _rigidbody.Get();
    return body && body->IsKinematic();
}

void Bullet::Update() {
    // In flight the bolt points where it goes.
    Rigidbody* body = _rigidbody.Get();
    if (!body || body->IsKinematic())
        return;
    Vector3 velocity = body->Velocity();
    // A bolt almost at rest has no usable direction, so below a speed of 0.01 it keeps its last
    // rotation.
    if (velocity.SqrMagnitude() > 1e-4f)
        transform().SetRotation(Quaternion::LookRotation(velocity));
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (_canEnableKinematic)
        if (Rigidbody* body = _rigidbody.Get()) {
            body->SetVelocity(Vector3(0, 0, 0));
            body->SetIsKinematic(true);
        }
    // Destroy takes effect later, so further contacts can still arrive; _spent keeps them from
    // dealing damage again.
    if (_spent || !collision.collider)
        return;
    auto* character = collision.collider->gameObject().GetComponent<ICombatCharacter>();
    // Touching the shooter or a plain object does not spend the bolt.
    if (!character || character == _without)
        return;
    character->Hit(_damage, Vector3(0, _hitPush, 0));
    if (HitMarker* marker = scene().FindObjectOfType<HitMarker>())
        marker->Hit(_without);
    // Alive is read after the damage is dealt, so the killing hit itself counts.
    if (!character->Alive() && _onKill)
        _onKill();
    // Gone at the end of the frame: no second character meets it meanwhile.
    _spent = true;
    scene().Destroy(&gameObject());
}

}  // namespace vg
