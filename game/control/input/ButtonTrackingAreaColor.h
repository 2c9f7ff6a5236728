// Colour feedback of an on-screen toggle button: every consumed click flips the painted state,
// mirroring the sprint and zoom toggles of the touch input.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class ButtonTrackingArea;
class Image;

class ButtonTrackingAreaColor final : public Behaviour {
public:
    void Setup(ButtonTrackingArea& buttonTrackingArea, Image& image, Color clickSwitchColor,
               bool startStateEnabled);
    bool CurrentStateEnabled() const { return _currentStateEnabled; }
    void Update() override;

private:
    void Paint();

    Ref<ButtonTrackingArea> _buttonTrackingArea;
    Ref<Image> _image;
    Color _clickSwitchColor;
    Color _default;
    bool _currentStateEnabled = false;
};

}  // namespace vg
