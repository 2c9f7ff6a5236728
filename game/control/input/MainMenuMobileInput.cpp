/*
 * Passes on the touch area's scaled motion while that area is active.
 */
#include "game/control/input/MainMenuMobileInput.h"

#include "game/control/input/MobileInteractiveArea.h"

namespace vg {

MainMenuMobileInput::MainMenuMobileInput(MobileInteractiveArea* mobileInteractiveArea)
    : _mobileInteractiveArea(mobileInteractiveArea) {}

bool MainMenuMobileInput::RotateDirection(Vector2& direction) {
    // Cleared first, so a missing or inactive area leaves no stale delta with the caller.
    direction = {0, 0};
    MobileInteractiveArea* area = _mobileInteractiveArea.Get();
    if (!area || !area->Active())
        return false;
    direction = area->InputVector() / DivisorSensitivity;
    return true;
}

}  // namespace vg
