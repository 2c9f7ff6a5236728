#include "scenes/parts/TouchControls.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/ButtonTrackingAreaColor.h"
#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/control/input/RaycastTarget.h"
#include "game/menu/LocalizedText.h"

namespace vg::scenes {

namespace {

constexpr float LongPressSeconds = 0.45f;
constexpr float StickAreaWidth = 0.33f;
const Color ButtonColor{1, 1, 1, 0.28f};
const Color ButtonOnColor{0.45f, 0.85f, 1, 0.55f};

// One round picture shared by every control: drawn unsliced, a square rectangle shows a disc.
const std::shared_ptr<UiSprite>& Disc() {
    static const std::shared_ptr<UiSprite> disc = MakeRoundedRectSprite(128, 64);
    return disc;
}

// label is a phrase of the localization, shown in English until it says otherwise.
ButtonTrackingArea* TrackedButton(GameObject& parent, const char* name, const char* label, Vector2 position,
                                  float size, bool toggle, bool startsOn, Localization* localization) {
    Image* image = ui::CreateImage(name, parent, ButtonColor);
    image->SetSprite(Disc());
    image->GetRectTransform()->Place(Vector2(1, 0), position, Vector2(size, size));
    Text* text = ui::CreateText("Label", image->gameObject(), label, size * 0.22f);
    text->GetRectTransform()->Stretch();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color(1, 1, 1, 0.9f));
    text->SetRaycastTarget(false);
    if (localization)
        text->gameObject().AddComponent<LocalizedText>()->Setup(*text, label, *localization);
    auto* button = image->gameObject().AddComponent<ButtonTrackingArea>();
    if (toggle)
        image->gameObject().AddComponent<ButtonTrackingAreaColor>()->Setup(*button, *image, ButtonOnColor,
                                                                           startsOn);
    return button;
}

}  // namespace

TouchControls BuildTouchControls(Scene& scene, const TouchControlOptions& options) {
    TouchControls controls;
    Canvas* canvas = ui::CreateCanvas(scene, "TouchControls");
    GameObject& root = canvas->gameObject();
    controls.canvas = &root;

    // Drawn first, so everything else lies above it.
    RectTransform* look = ui::CreateRect("LookArea", root);
    look->Stretch();
    auto* lookTarget = look->gameObject().AddComponent<RaycastTarget>();
    controls.lookArea = look->gameObject().AddComponent<MobileInteractiveArea>();
    controls.lookArea->Setup(*lookTarget, LongPressSeconds, options.tapLayers, options.acceptTaps);

    // The left third of the lower two thirds places the stick's base where the thumb lands: it
    // stays out of the middle third, where two fingers pinch, in landscape and in portrait.
    // Its pivot is its corner, so a local point is also the base's anchored position.
    RectTransform* area = ui::CreateRect("JoystickArea", root);
    area->SetPivot(Vector2(0, 0));
    area->SetAnchors(Vector2(0, 0), Vector2(StickAreaWidth, 0.66f));
    area->SetSizeDelta(Vector2(0, 0));
    area->SetAnchoredPosition(Vector2(0, 0));
    area->gameObject().AddComponent<RaycastTarget>();
    Image* background = ui::CreateImage("Base", area->gameObject(), Color(1, 1, 1, 0.18f));
    RectTransform* baseRect = background->GetRectTransform();
    background->SetSprite(Disc());
    baseRect->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    baseRect->SetAnchoredPosition(Vector2(110, 170));
    baseRect->SetSizeDelta(Vector2(200, 200));
    background->SetRaycastTarget(false);
    Image* knob = ui::CreateImage("Knob", background->gameObject(), Color(1, 1, 1, 0.45f));
    knob->SetSprite(Disc());
    knob->GetRectTransform()->SetSizeDelta(Vector2(96, 96));
    knob->SetRaycastTarget(false);
    controls.joystick = area->gameObject().AddComponent<Joystick>();
    controls.joystick->Setup(*baseRect, *knob->GetRectTransform(), *area);

    // Positions are the buttons' lower right corners. They reach at most 210 units in from the
    // right edge: inside the right third of a tall portrait screen, clear of the pinch strip.
    Localization* words = options.localization;
    if (options.jump)
        controls.jump = TrackedButton(root, "Jump", "Jump", Vector2(-25, 30), 150, false, false, words);
    if (options.sprint)
        controls.sprint = TrackedButton(root, "Sprint", "Sprint", Vector2(-45, 200), 110, true, true, words);
    if (options.attack)
        controls.attack = TrackedButton(root, "Attack", "Hit", Vector2(-45, 325), 110, false, false, words);
    if (options.zoom)
        controls.zoom = TrackedButton(root, "Zoom", "Aim", Vector2(-120, 450), 85, true, false, words);
    // Dropping deletes a stack in the Sandbox: it sits apart at the top of the column, a clear gap
    // above Aim, where a thumb busy with Hit and Aim does not land on it.
    if (options.drop)
        controls.drop = TrackedButton(root, "Drop", "Drop", Vector2(-28, 592), 76, false, false, words);

    root.SetActive(false);
    return controls;
}

}  // namespace vg::scenes
