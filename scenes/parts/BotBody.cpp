/*
 * Supplies the shared pieces of a bot's body: the physical figure with its model and skins, the
 * arms with hand and inventory, and the name and health bar over the head. BuildBotFigure comes
 * first, since the other two builders attach to the body and model it makes. Heights are measured
 * from the middle of the body, so the feet are half of PlayerHeight below it and the head the same
 * distance above.
 */
#include "scenes/parts/BotBody.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/bots/NicknameView.h"
#include "game/combat/views/CombatAnimator.h"
#include "game/combat/views/HealthView.h"
#include "game/control/movement/CharacterPose.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/Hand.h"
#include "game/skins/SkinDressing.h"
#include "scenes/parts/PlayerTemplate.h"

namespace vg::scenes {

namespace {

// A label or bar over the head, turned the camera's way so that a name reads left to right.
Canvas* HeadCanvas(Scene& scene, Transform& body, const char* name, Vector2 size, float height,
                   GameObject* camera) {
    // The size is in canvas units, and the scale below makes 100 of them one world unit: the 100
    // by 12 health bar is 1 by 0.12. The canvas is parented to the body so that it follows the
    // bot.
    Canvas* canvas = ui::CreateWorldCanvas(scene, name, size);
    canvas->transform().SetParent(&body, false);
    canvas->transform().SetLocalPosition(Vector3(0, height, 0));
    canvas->transform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    canvas->gameObject().AddComponent<FaceToCamera>(camera, false);
    return canvas;
}

}  // namespace

// The parent is set before the position, so the position is read in the parent's space.
GameObject* BotNode(Scene& scene, Transform& parent, const char* name, Vector3 localPosition) {
    GameObject* child = scene.CreateGameObject(name);
    child->transform().SetParent(&parent, false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

BotFigure BuildBotFigure(Scene& scene, Transform& rig, const SkinCatalogue& skins) {
    BotFigure figure;
    // Raised by half its height, so the bottom of the body is level with the rig's origin.
    figure.body = BotNode(scene, rig, "Body", Vector3(0, PlayerHeight * 0.5f, 0));
    figure.body->SetLayer(GameLayers::Characters);
    figure.rigidbody = figure.body->AddComponent<Rigidbody>();
    // Without this, collisions could tip the body over.
    figure.rigidbody->SetFreezeRotation(true);
    // The collider is centred on the body and as wide as it is deep.
    figure.body->AddComponent<BoxCollider>()->SetSize(Vector3(PlayerWidth, PlayerHeight, PlayerWidth));
    figure.model = BoxCharacter::Build(scene, "Model", Vector3(0, -PlayerHeight * 0.5f, 0),
                                       SkinDressing::BareLook(PlayerHeight), &figure.body->transform());
    // The builder places the figure in world space, where the body is not yet: under the body it
    // stands on the collider's bottom face instead of sunk to the hips in the ground.
    figure.model.root->SetLocalPosition(Vector3(0, -PlayerHeight * 0.5f, 0));
    // The model is dressed after it has been moved to its final place; the lists go back to the
    // caller, which passes them on to the composer.
    figure.skinLists = SkinDressing::Dress(scene, figure.model, PlayerHeight, skins, false);
    return figure;
}

BotArms AddBotArms(GameObject& body, const BoxCharacterParts& model, Animator& animator,
                   Transform& handAnchor, const BotInventory::Items& items) {
    BotArms arms;
    // The pose and the combat animator are given the same Animator, so movement and fighting drive
    // one set of limbs.
    body.AddComponent<CharacterPose>()->Setup(
        animator,
        CharacterPose::Limbs{model.leftArm, model.rightArm, model.leftLeg, model.rightLeg, model.body});
    arms.combatAnimator = body.AddComponent<CombatAnimator>();
    arms.combatAnimator->Setup(animator, nullptr, body, 0.3f);
    arms.hand = body.AddComponent<Hand>();
    // The hand is set up before the inventory, which takes it by reference.
    arms.hand->Setup(nullptr, handAnchor, nullptr, nullptr);
    arms.inventory = body.AddComponent<BotInventory>();
    arms.inventory->Setup(*arms.hand, items);
    return arms;
}

BotHeadViews AddBotHeadViews(Scene& scene, GameObject& body, Color color, GameObject* camera) {
    BotHeadViews views;
    // The bar is placed 0.3 above the top of the head and the name 0.6 above it. With both centred
    // on their places, half the name's height (0.2) and half the bar's (0.06) come to 0.26, so
    // they do not overlap.
    Canvas* bar = HeadCanvas(scene, body.transform(), "HealthBar", Vector2(100, 12),
                             PlayerHeight * 0.5f + 0.3f, camera);
    Image* back = ui::CreateImage("Back", bar->gameObject(), Color(0, 0, 0, 0.6f));
    back->GetRectTransform()->Stretch();
    Image* fill = ui::CreateImage("Fill", bar->gameObject(), color);
    // The inset of 2 units on each side leaves the dark back showing as a border.
    fill->GetRectTransform()->Stretch(2, 2, 2, 2);
    fill->SetType(ImageType::Filled);
    // Head views are only looked at, so neither the bar nor the name takes presses.
    back->SetRaycastTarget(false);
    fill->SetRaycastTarget(false);
    views.health = bar->gameObject().AddComponent<HealthView>();
    views.health->Setup(*fill, nullptr);
    Canvas* label =
        HeadCanvas(scene, body.transform(), "Nickname", Vector2(260, 40), PlayerHeight * 0.5f + 0.6f, camera);
    // Created empty; the text is handed to the nickname view, and no name is set here.
    Text* text = ui::CreateText("Text", label->gameObject(), "", 30);
    text->GetRectTransform()->Stretch();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    views.nickname = label->gameObject().AddComponent<NicknameView>();
    views.nickname->Setup(*text);
    return views;
}

}  // namespace vg::scenes
