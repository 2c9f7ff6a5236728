// An on/off switch: a click flips it, its check graphic shows while on, listeners hear the value.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vg {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Listeners hear a change only (and only when notify is set).
    void SetIsOn(bool on, bool notify = true);
    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowCheck();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    UiEvent<bool> _onValueChanged;
};

}  // namespace vg
