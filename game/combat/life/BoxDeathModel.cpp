/*
 * Builds a box figure whose limbs fly apart as soon as it is created. MakeTemplate wraps Build,
 * which takes each limb's box off its pivot, hangs it under the root and gives it a collider, a
 * body and a starting velocity. The look is captured by value, so the template does not depend on
 * the caller's object.
 */
#include "game/combat/life/BoxDeathModel.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace vg {

namespace {

constexpr float BurstSpeed = 1.0f;
constexpr float BurstLift = 1.2f;
constexpr float TumbleSpeed = 3.0f;

GameObject* Build(Scene& scene, const BoxCharacterLook& look) {
    BoxCharacterParts parts = BoxCharacter::Build(scene, "DeathModel", Vector3(0, 0, 0), look);
    Transform& root = *parts.root;
    // Used when the scene has no random source. The fixed seed makes each such build draw the same
    // numbers.
    Random fallback(11);
    Random& rng = scene.Context().random ? *scene.Context().random : fallback;
    for (Transform* pivot :
         {parts.head, parts.body, parts.leftArm, parts.rightArm, parts.leftLeg, parts.rightLeg}) {
        // The limb's box is the pivot's first child; its trimmings (eyes, hair, sleeves) ride on the box.
        std::vector<Transform*> children = pivot->Children();
        if (children.empty())
            continue;
        Transform* box = children.front();
        // children is a local copy, so moving entries to another parent cannot disturb this loop.
        for (size_t i = 1; i < children.size(); ++i)
            children[i]->SetParent(box, true);
        box->SetParent(&root, true);
        GameObject& limb = box->gameObject();
        limb.AddComponent<BoxCollider>();
        auto* body = limb.AddComponent<Rigidbody>();
        body->SetMass(0.2f);
        // Read after the box has moved under the root, so the offset is measured from the root and
        // not from the pivot.
        Vector3 out = box->LocalPosition() - Vector3(0, look.height * 0.5f, 0);
        out.y = 0;
        // A box within 0.001 of the centre line has no outward direction to normalize, so it gets
        // a random one.
        if (out.SqrMagnitude() < 1e-6f)
            out = Vector3(rng.Range(-1.0f, 1.0f), 0, rng.Range(-1.0f, 1.0f));
        // Only direction matters, not distance: an offset of (0.3, 0, 0) gives velocity (1, 1.2,
        // 0).
        body->SetVelocity(out.Normalized() * BurstSpeed + Vector3(0, BurstLift, 0));
        body->SetAngularVelocity(rng.InsideUnitSphere() * TumbleSpeed);
    }
    return &root.gameObject();
}

}  // namespace

TemplatePtr BoxDeathModel::MakeTemplate(const BoxCharacterLook& look) {
    return std::make_shared<const Template>("DeathModel",
                                            [look](Scene& scene) { return Build(scene, look); });
}

}  // namespace vg
