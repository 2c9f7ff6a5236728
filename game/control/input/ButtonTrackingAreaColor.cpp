/*
 * Flips a button's colour after its click has been consumed. Update polls the flag that
 * DisableClick raises, so a click still waiting changes nothing.
 */
#include "game/control/input/ButtonTrackingAreaColor.h"

#include "engine/ui/Image.h"
#include "game/control/input/ButtonTrackingArea.h"

namespace vg {

void ButtonTrackingAreaColor::Setup(ButtonTrackingArea& buttonTrackingArea, Image& image,
                                    Color clickSwitchColor, bool startStateEnabled) {
    _buttonTrackingArea = Ref<ButtonTrackingArea>(&buttonTrackingArea);
    _image = Ref<Image>(&image);
    _clickSwitchColor = clickSwitchColor;
    _currentStateEnabled = startStateEnabled;
    // Read before the switch colour is applied; otherwise a button starting enabled would lose its
    // normal colour.
    _default = image.GetColor();
    if (_currentStateEnabled)
        image.SetColor(_clickSwitchColor);
}

void ButtonTrackingAreaColor::Update() {
    ButtonTrackingArea* button = _buttonTrackingArea.Get();
    if (!button || !button->PastClickDisable())
        return;
    _currentStateEnabled = !_currentStateEnabled;
    // Lowering the flag makes one consumed click flip the state once, not every frame.
    button->DisablePastClick();
    Paint();
}

void ButtonTrackingAreaColor::Paint() {
    if (Image* image = _image.Get())
        image->SetColor(_currentStateEnabled ? _clickSwitchColor : _default);
}

}  // namespace vg
