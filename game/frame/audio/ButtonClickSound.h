// Gives a button the shared click sound: while enabled, every click of the button plays it. A
// click that hides its own button (a panel's close button) still sounds.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace vg {

class ButtonClickSound final : public Behaviour {
public:
    explicit ButtonClickSound(Button* button = nullptr) : _button(button) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    long Frame() const;

    Ref<Button> _button;
    Subscription _listener;
    // The listener stays until the frame is over, for the click that is switching it off.
    long _disabledFrame = -2;
};

}  // namespace vg
