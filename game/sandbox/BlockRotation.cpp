/*
 * Ties the two buttons' clicks to the rotate methods while the component is enabled.
 */
#include "game/sandbox/BlockRotation.h"

#include "engine/ui/Button.h"

namespace vg {

void BlockRotation::OnEnable() {
    // The Active check keeps a repeated OnEnable from replacing a listener that is still attached.
    if (Button* left = _leftRotateButton.Get(); left && !_leftListener.Active())
        _leftListener = left->OnClick().Listen([this] { RotateLeft(); });
    if (Button* right = _rightRotateButton.Get(); right && !_rightListener.Active())
        _rightListener = right->OnClick().Listen([this] { RotateRight(); });
}

void BlockRotation::OnDisable() {
    _leftListener.Reset();
    _rightListener.Reset();
}

}  // namespace vg
