// Gives a button the shared click sound: while enabled, every click of the button plays it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace vg {

class ButtonClickSound final : public Behaviour {
public:
    explicit ButtonClickSound(Button* button = nullptr) : _button(button) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _button;
    int _listener = 0;
};

}  // namespace vg
