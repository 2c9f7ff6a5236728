/*
 * Builds weapon objects on demand: each registered name maps to a closure that, given a scene,
 * creates a node, hangs a scaled model under it and attaches the set-up weapon component. The
 * crossbow's closure also carries the bolt template, which it hands to the gun.
 */
#include "game/combat/weapons/WeaponTemplates.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/weapons/Bullet.h"
#include "game/combat/weapons/Gun.h"
#include "game/combat/weapons/Sword.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemTemplates.h"

namespace vg {

namespace {

// The weapon's node sits in the hand; its mesh hangs under it at hand size.
GameObject* WeaponNode(Scene& scene, const char* name, const char* mesh, const char* material,
                       Vector3 rotation, float size) {
    GameObject* node = scene.CreateGameObject(name);
    GameObject* model = scene.CreateGameObject("Model", &node->transform());
    // Scale and rotation go on the model only, so whatever else hangs on the node keeps unscaled,
    // untilted axes.
    model->transform().SetLocalScale(Vector3(size, size, size));
    model->transform().SetLocalRotation(Quaternion::Euler(rotation));
    model->AddComponent<MeshRenderer>(mesh, material);
    return node;
}

// The closure keeps the material pointer, not a copy of its text, so pass a string that outlives
// the registered template, such as a literal.
Template::Builder SwordBuilder(const char* material, int damage) {
    return [material, damage](Scene& scene) {
        // The blade leans forward, away from the holder.
        GameObject* node = WeaponNode(scene, "Sword", "sword", material, Vector3(60, 0, 0), 0.6f);
        Sword::Settings settings;
        settings.damage = damage;
        settings.attackRadius = WeaponStats::SwordRadius;
        settings.attackForce = WeaponStats::SwordPush;
        settings.attackDelay = WeaponStats::SwordDelay;
        settings.attackLayers = LayerMask::Of(GameLayers::Characters);
        node->AddComponent<Sword>()->Setup(settings);
        return node;
    };
}

}  // namespace

TemplatePtr MakeBoltTemplate() {
    return std::make_shared<const Template>("bolt", [](Scene& scene) {
        GameObject* bolt = scene.CreateGameObject("Bolt");
        bolt->SetLayer(GameLayers::Default);
        auto* body = bolt->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        body->SetMass(0.1f);
        bolt->AddComponent<BoxCollider>()->SetSize(Vector3(0.12f, 0.12f, 0.12f));
        // The head pokes out ahead of the box, so a stuck bolt shows its shaft in the block.
        GameObject* model = scene.CreateGameObject("Model", &bolt->transform());
        // The bolt mesh runs from z -0.25 to 0.305; scaled by 1.4 and moved back 0.1 it spans
        // about -0.45 to 0.33, while the box reaches only 0.06 each way.
        model->transform().SetLocalPosition(Vector3(0, 0, -0.1f));
        model->transform().SetLocalScale(Vector3(1.4f, 1.4f, 1.4f));
        model->AddComponent<MeshRenderer>("bolt", "item/bolt");
        bolt->AddComponent<Bullet>()->Setup(WeaponStats::BoltDamage, *body);
        return bolt;
    });
}

void RegisterWeaponTemplates(ItemTemplates& templates) {
    templates.Register("sword/stone", SwordBuilder("item/sword_stone", WeaponStats::StoneSwordDamage));
    templates.Register("sword/diamond", SwordBuilder("item/sword_diamond", WeaponStats::DiamondSwordDamage));
    // Made once and captured by shared pointer, so the crossbows share one bolt template, kept
    // alive by the closure.
    TemplatePtr bolt = MakeBoltTemplate();
    templates.Register("crossbow", [bolt](Scene& scene) {
        GameObject* node = WeaponNode(scene, "Crossbow", "crossbow", "item/crossbow", Vector3(0, 0, 0), 0.4f);
        GameObject* spawn = scene.CreateGameObject("BulletSpawn", &node->transform());
        // Measured from the unscaled node. The crossbow mesh ends at z 0.65, or 0.26 at size 0.4,
        // so the spawn point lies ahead of its front.
        spawn->transform().SetLocalPosition(Vector3(0, 0.03f, 0.4f));
        node->AddComponent<Gun>()->Setup(WeaponStats::CrossbowLaunchSpeed, bolt, spawn->transform());
        return node;
    });
}

}  // namespace vg
