/*
 * Passes a click of button 0 to the listeners while the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace vg {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    _onClick.Invoke();
}

}  // namespace vg
