/*
 * Counts a fuse down and sets off a single explosion. Activate goes either through the Fuse
 * coroutine or straight on, and both paths end in Explode, which gathers colliders, registers with
 * the scene's container and creates the effect.
 */
#include "game/blocks/dynamite/Dynamite.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/blocks/dynamite/DynamiteContainer.h"

namespace vg {

void Dynamite::Update() {
    // Time gathers only once lit, so the delay runs from Activate and not from creation.
    if (_active)
        _currentTime += scene().Context().time->DeltaTime();
}

void Dynamite::Activate(bool instantActivation) {
    if (_active)
        return;
    _active = true;
    if (instantActivation)
        Explode();
    else
        StartCoroutine(Fuse());
}

Routine Dynamite::Fuse() {
    co_await WaitUntil{[this] { return _currentTime + FuseTolerance >= _settings.delay; }};
    Explode();
}

void Dynamite::Explode() {
    if (_exploded)
        return;
    _exploded = true;
    Vector3 position = transform().Position();
    _colliders.clear();
    if (PhysicsWorld* physics = scene().Context().physics) {
        std::array<Collider*, MaxColliders> found{};
        int count = physics->OverlapSphere(position, _settings.radius, found);
        // Only the first count entries were filled; the rest of the array stays null.
        for (int i = 0; i < count; ++i)
            _colliders.emplace_back(found[static_cast<size_t>(i)]);
    }
    if (DynamiteContainer* container = scene().FindObjectOfType<DynamiteContainer>())
        container->AddDynamite(*this);
    if (_explosion)
        _explosion->Instantiate(scene(), position, Quaternion::Identity());
}

}  // namespace vg
