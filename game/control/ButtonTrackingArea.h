// An on-screen button that remembers being held and being clicked until the click is consumed.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class ButtonTrackingArea : public Behaviour {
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

    // Pointer events, from the interface layer.
    void PointerDown() { _pressed = true; }
    void PointerUp() { _pressed = false; }
    void PointerClick() { _clicked = true; }

private:
    bool _pressed = false;
    bool _clicked = false;
    bool _pastClickDisable = false;
};

}  // namespace vg
