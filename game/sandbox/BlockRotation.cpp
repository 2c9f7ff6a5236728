#include "game/sandbox/BlockRotation.h"

#include "engine/ui/Button.h"

namespace vg {

void BlockRotation::OnEnable() {
    if (Button* left = _leftRotateButton.Get(); left && _leftListener < 0)
        _leftListener = left->OnClick().AddListener([this] { RotateLeft(); });
    if (Button* right = _rightRotateButton.Get(); right && _rightListener < 0)
        _rightListener = right->OnClick().AddListener([this] { RotateRight(); });
}

void BlockRotation::OnDisable() {
    if (Button* left = _leftRotateButton.Get(); left && _leftListener >= 0)
        left->OnClick().RemoveListener(_leftListener);
    if (Button* right = _rightRotateButton.Get(); right && _rightListener >= 0)
        right->OnClick().RemoveListener(_rightListener);
    _leftListener = _rightListener = -1;
}

}  // namespace vg
