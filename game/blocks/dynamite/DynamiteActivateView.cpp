/*
 * Lets a nearby target light a dynamite through a floating button and shows the countdown on it.
 * Entering the trigger shows the button and attaches the click listener; leaving drops the
 * listener, and hides the button unless the fuse is lit. A click starts the fuse and swaps the
 * icon for the time label, which Update counts down on a clock of its own. Recipe builds the whole
 * object, from trigger volume to button.
 */
#include "game/blocks/dynamite/DynamiteActivateView.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/blocks/dynamite/Dynamite.h"
#include "game/blocks/dynamite/DynamiteActivateViewTarget.h"
#include "game/blocks/dynamite/DynamiteExplosion.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "game/frame/components/FaceToCamera.h"
#include "game/frame/composition/GameLayers.h"

namespace vg {

void DynamiteActivateView::Awake() {
    if (Button* button = _activeButton.Get())
        button->gameObject().SetActive(false);
    if (Text* time = _time.Get())
        time->gameObject().SetActive(false);
    if (Dynamite* dynamite = _dynamite.Get())
        _currentTime = dynamite->Delay() + 1;
}

void DynamiteActivateView::Update() {
    Dynamite* dynamite = _dynamite.Get();
    // After the blast there is nothing left to count: the label keeps the 1 it reached.
    if (!dynamite || !dynamite->Active() || dynamite->Exploded())
        return;
    _currentTime -= scene().Context().time->DeltaTime();
    if (Text* time = _time.Get())
        time->SetText(std::to_string(static_cast<int>(std::trunc(_currentTime))));
}

// The marker is looked for on the collider's object and its parents, then on the object of its
// rigidbody.
bool DynamiteActivateView::IsTarget(const Collider& other) {
    if (other.gameObject().GetComponentInParent<DynamiteActivateViewTarget>())
        return true;
    Rigidbody* body = other.AttachedRigidbody();
    return body && body->gameObject().GetComponent<DynamiteActivateViewTarget>();
}

void DynamiteActivateView::OnTriggerEnter(Collider& other) {
    Button* button = _activeButton.Get();
    if (!button || !IsTarget(other))
        return;
    button->gameObject().SetActive(true);
    // Several colliders of one target may enter in turn; an active listener is kept so that one
    // press is not handled twice.
    if (!_listener.Active())
        _listener = button->OnClick().Listen([this] { Click(); });
}

void DynamiteActivateView::OnTriggerExit(Collider& other) {
    Button* button = _activeButton.Get();
    if (!button || !IsTarget(other))
        return;
    // Once lit, the button must stay visible, because the time label is its child and would vanish
    // with it.
    Dynamite* dynamite = _dynamite.Get();
    if (!dynamite || !dynamite->Active())
        button->gameObject().SetActive(false);
    Detach();
}

void DynamiteActivateView::OnDestroy() {
    // The listener's callback captures this view, so it must not outlive it.
    Detach();
}

void DynamiteActivateView::Detach() {
    _listener.Reset();
}

void DynamiteActivateView::Click() {
    // The button stays active but takes no further presses, as it still carries the countdown.
    if (Button* button = _activeButton.Get())
        button->SetInteractable(false);
    if (Dynamite* dynamite = _dynamite.Get())
        dynamite->Activate(false);
    if (Text* time = _time.Get())
        time->gameObject().SetActive(true);
    if (Image* icon = _icon.Get())
        icon->gameObject().SetActive(false);
}

Template::Builder DynamiteActivateView::Recipe() {
    // The effect template is made once and captured by the builder, so every dynamite built from
    // this recipe shares it.
    TemplatePtr explosion = DynamiteExplosion::MakeTemplate();
    return [explosion](Scene& scene) {
        GameObject* root = scene.CreateGameObject("Dynamite");
        root->SetLayer(GameLayers::Triggers);
        // Standing on a neighbouring cell, or on top, puts the player inside, and so does standing
        // where the nearest placed block leaves the player (a cell between them and it).
        auto* volume = root->AddComponent<BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize(Vector3(4.2f, 3.2f, 4.2f));
        auto* dynamite = root->AddComponent<Dynamite>(explosion);

        // The button floats over the block and turns to the camera. Its box lets a tap on the
        // touch screen find it in the world.
        Canvas* canvas = ui::CreateWorldCanvas(scene, "DynamiteButton", Vector2(120, 120));
        canvas->transform().SetParent(&root->transform(), false);
        canvas->transform().SetLocalPosition(Vector3(0, 1.25f, 0));
        // At this scale the 120-unit canvas is 0.72 world units wide, and the button's box
        // collider below shrinks by the same factor.
        canvas->transform().SetLocalScale(Vector3(0.006f, 0.006f, 0.006f));
        Camera* camera = Camera::Main(scene);
        canvas->gameObject().AddComponent<FaceToCamera>(camera ? &camera->gameObject() : nullptr, false);
        Button* button = ui::CreateButton("Light", canvas->gameObject(), "", Color(0.12f, 0.1f, 0.1f, 0.85f));
        button->GetComponent<RectTransform>()->Stretch();
        button->gameObject().AddComponent<ButtonClickSound>(button);
        auto* box = button->gameObject().AddComponent<BoxCollider>();
        box->SetSize(Vector3(120, 120, 120));
        Image* icon = ui::CreateImage("Icon", button->gameObject(), Color::FromRgb(230, 60, 40));
        icon->GetRectTransform()->Stretch(14, 30, 14, 14);
        Text* iconLabel = ui::CreateText("Label", icon->gameObject(), "LIGHT", 22);
        iconLabel->SetColor(Color::White());
        iconLabel->SetAlignment(TextAnchor::MiddleCenter);
        iconLabel->GetComponent<RectTransform>()->Stretch();
        Text* time = ui::CreateText("Time", button->gameObject(), "", 72);
        time->SetColor(Color::FromRgb(255, 220, 90));
        time->SetAlignment(TextAnchor::MiddleCenter);
        time->GetComponent<RectTransform>()->Stretch();
        // Added last because it takes the finished button, dynamite, label and icon. The time
        // label hangs under the button, not under the icon, so hiding the icon on a click leaves
        // the countdown visible.
        root->AddComponent<DynamiteActivateView>(button, dynamite, time, icon);
        return root;
    };
}

}  // namespace vg
