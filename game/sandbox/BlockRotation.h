// The two rotate buttons of the Sandbox's block panel. Placed blocks keep their template's
// rotation, so both turns do nothing yet; the buttons are there for the layout players know.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace vg {

class BlockRotation final : public Behaviour {
public:
    BlockRotation(Button* leftRotateButton = nullptr, Button* rightRotateButton = nullptr)
        : _leftRotateButton(leftRotateButton), _rightRotateButton(rightRotateButton) {}

    void RotateLeft() {}
    void RotateRight() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _leftRotateButton;
    Ref<Button> _rightRotateButton;
    Subscription _leftListener, _rightListener;
};

}  // namespace vg
