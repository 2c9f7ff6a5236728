// An on-screen button that remembers being held and being clicked until the click is consumed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vg {

class ButtonTrackingArea final : public Behaviour,
                                 public IPointerDownHandler,
                                 public IPointerUpHandler,
                                 public IPointerClickHandler {
public:
    bool Pressed() const { return _pressed; }
    bool Clicked() const { return _clicked; }
    bool PastClickDisable() const { return _pastClickDisable; }

    // Answers whether a click was waiting, and consumes it.
    bool ConsumeClick();
    void DisableClick() {
        _clicked = false;
        _pastClickDisable = true;
    }
    void DisablePastClick() { _pastClickDisable = false; }

    void OnPointerDown(PointerEventData&) override { _pressed = true; }
    void OnPointerUp(PointerEventData&) override { _pressed = false; }
    void OnPointerClick(PointerEventData&) override { _clicked = true; }

private:
    bool _pressed = false;
    bool _clicked = false;
    bool _pastClickDisable = false;
};

}  // namespace vg
