/*
 * Answers ground queries from the bot's current position and keeps no result between calls, so
 * each answer is fresh.
 */
#include "game/bots/CollisionsDetector.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace vg {

void CollisionsDetector::Setup(GameObject* jumpPoint, LayerMask collisionsMask, Vector3 collisionSize) {
    _jumpPoint = jumpPoint;
    _collisionsMask = collisionsMask;
    _collisionSize = collisionSize;
}

// Half a unit below the jump point, so a point at height 3 gives 2.5; without a jump point the
// bot's own position serves.
Vector3 CollisionsDetector::GroundBlockCenter() const {
    Vector3 from = _jumpPoint ? _jumpPoint->transform().Position() : transform().Position();
    return from + Vector3::Down() * 0.5f;
}

bool CollisionsDetector::GroundExists() const {
    RaycastHit hit;
    return scene().Context().physics->BoxCast(transform().Position(), _collisionSize / 2.0f, Vector3::Down(),
                                              CollisionDistance, hit, _collisionsMask);
}

}  // namespace vg
