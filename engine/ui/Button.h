// A push button: a click (press and release on it) runs its listeners while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vg {

class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace vg
