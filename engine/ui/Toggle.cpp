/*
 * A left click goes through SetIsOn, which stores the state, updates the check graphic and then
 * tells listeners.
 */
#include "engine/ui/Toggle.h"

namespace vg {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn)
        return;
    // Stored first because ShowCheck reads it, as may a listener through IsOn.
    _isOn = on;
    ShowCheck();
    if (notify)
        _onValueChanged.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* g = _graphic.Get())
        g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

}  // namespace vg
