/*
 * Assembles a figure from cubes in one pass and returns the transforms that animation turns. Limb
 * makes a pivot at a joint and a box offset from it; sleeves, eyes and hair hang on those pivots,
 * so they follow their limb. Sizes and offsets are multiples of one scale taken from the height.
 */
#include "game/content/BoxCharacter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {

// A pivot object at `joint`, and a coloured box hanging from it with its centre at `offset`.
Transform* Limb(Scene& scene, Transform& parent, const std::string& name, Vector3 joint, Vector3 offset,
                Vector3 size, Color color) {
    GameObject* pivot = scene.CreateGameObject(name, &parent);
    pivot->transform().SetLocalPosition(joint);
    GameObject* box = scene.CreateGameObject(name + "Mesh", &pivot->transform());
    box->transform().SetLocalPosition(offset);
    // The size goes on the box, not the pivot, so whatever is hung on the returned pivot isn't
    // stretched.
    box->transform().SetLocalScale(size);
    box->AddComponent<MeshRenderer>("cube", "", color);
    return &pivot->transform();
}

}  // namespace

BoxCharacterParts BoxCharacter::Build(Scene& scene, const std::string& name, Vector3 feet,
                                      const BoxCharacterLook& look, Transform* parent) {
    // Proportions in eighths of a two-unit figure, scaled to the asked height.
    const float s = look.height / 2.0f;
    BoxCharacterParts parts;
    GameObject* root = scene.CreateGameObject(name, parent);
    // A world position, set after parenting, so a parent's own offset doesn't shift the feet.
    root->transform().SetPosition(feet);
    parts.root = &root->transform();
    Transform& r = *parts.root;
    // At height 1.8 the scale is 0.9: hips at 0.675, leg centres 0.3375 lower and legs 0.675 long,
    // so the soles rest at 0. Body and head then stack up to 1.35 and 1.8.
    parts.leftLeg = Limb(scene, r, "LeftLeg", {-0.125f * s, 0.75f * s, 0}, {0, -0.375f * s, 0},
                         {0.25f * s, 0.75f * s, 0.25f * s}, look.trousers);
    parts.rightLeg = Limb(scene, r, "RightLeg", {0.125f * s, 0.75f * s, 0}, {0, -0.375f * s, 0},
                          {0.25f * s, 0.75f * s, 0.25f * s}, look.trousers);
    parts.body = Limb(scene, r, "Body", {0, 0.75f * s, 0}, {0, 0.375f * s, 0},
                      {0.5f * s, 0.75f * s, 0.25f * s}, look.shirt);
    parts.leftArm = Limb(scene, r, "LeftArm", {-0.375f * s, 1.5f * s, 0}, {0, -0.375f * s, 0},
                         {0.24f * s, 0.75f * s, 0.24f * s}, look.skin);
    parts.rightArm = Limb(scene, r, "RightArm", {0.375f * s, 1.5f * s, 0}, {0, -0.375f * s, 0},
                          {0.24f * s, 0.75f * s, 0.24f * s}, look.skin);
    // Short sleeves in the shirt colour over the top of each arm.
    for (Transform* arm : {parts.leftArm, parts.rightArm}) {
        GameObject* sleeve = scene.CreateGameObject("Sleeve", arm);
        sleeve->transform().SetLocalPosition({0, -0.14f * s, 0});
        // Slightly wider than the arm, 0.26 against 0.24, so the sleeve's sides cover the arm's
        // instead of coinciding with them.
        sleeve->transform().SetLocalScale({0.26f * s, 0.3f * s, 0.26f * s});
        sleeve->AddComponent<MeshRenderer>("cube", "", look.shirt);
    }
    parts.head = Limb(scene, r, "Head", {0, 1.5f * s, 0}, {0, 0.25f * s, 0}, {0.5f * s, 0.5f * s, 0.5f * s},
                      look.skin);
    for (float x : {-0.11f, 0.11f}) {
        GameObject* eye = scene.CreateGameObject("Eye", parts.head);
        // Before scaling, the face is at 0.25 and the eye spans 0.246 to 0.256, so it stands just
        // proud of the skin.
        eye->transform().SetLocalPosition({x * s, 0.27f * s, 0.251f * s});
        eye->transform().SetLocalScale({0.08f * s, 0.07f * s, 0.01f * s});
        eye->AddComponent<MeshRenderer>("cube", "", look.eyes);
    }
    if (!look.hair)
        return parts;
    GameObject* hair = scene.CreateGameObject("Hair", parts.head);
    // The cap tops out at 0.51 over the head's 0.5, and its front edge at 0.23 stays behind the
    // face.
    hair->transform().SetLocalPosition({0, 0.47f * s, -0.02f * s});
    hair->transform().SetLocalScale({0.52f * s, 0.08f * s, 0.5f * s});
    hair->AddComponent<MeshRenderer>("cube", "", Color::FromRgb(70, 46, 30));
    return parts;
}

}  // namespace vg
