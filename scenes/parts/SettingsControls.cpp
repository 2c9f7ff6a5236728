/*
 * Builds the slider and the toggle out of tinted images. The image at the back of each control
 * also carries its component and acts as its target graphic. The parts drawn on top are children
 * that ignore raycasts, so a press lands on the object that owns the control.
 */
#include "scenes/parts/SettingsControls.h"

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace vg::scenes {

namespace {

const Vector2 Centre{0.5f, 0.5f};
const Color TrackColor = Color::FromRgb(60, 60, 72);
const Color AccentColor = Color::FromRgb(60, 150, 80);

}  // namespace

Slider* CreateSensitivitySlider(GameObject& parent, const std::string& name, Vector2 position, float width) {
    Image* back = ui::CreateImage(name, parent, TrackColor);
    back->GetRectTransform()->Place(Centre, position, Vector2(width, 27));
    // The component goes on the track's own object, so the whole 27-unit-high strip takes the
    // press, not just the handle.
    auto* slider = back->gameObject().AddComponent<Slider>();
    slider->SetTargetGraphic(back);
    Image* fill = ui::CreateImage("Fill", back->gameObject(), AccentColor);
    fill->SetRaycastTarget(false);
    Image* handle = ui::CreateImage("Handle", back->gameObject(), Color::White());
    handle->GetRectTransform()->SetSizeDelta(Vector2(21, 40));
    handle->SetRaycastTarget(false);
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetRectTransform());
    // The lower end stays above zero, so the far left of the track is still a usable sensitivity.
    slider->SetRange(0.1f, 5);
    return slider;
}

Toggle* CreateSoundToggle(GameObject& parent, const std::string& name, Vector2 position) {
    Image* box = ui::CreateImage(name, parent, TrackColor);
    box->GetRectTransform()->Place(Centre, position, Vector2(44, 44));
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->SetTargetGraphic(box);
    Image* check = ui::CreateImage("Check", box->gameObject(), AccentColor);
    check->GetRectTransform()->SetSizeDelta(Vector2(28, 28));
    check->SetRaycastTarget(false);
    toggle->SetCheckGraphic(check);
    return toggle;
}

}  // namespace vg::scenes
