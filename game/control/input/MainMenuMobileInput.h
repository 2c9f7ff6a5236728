// The hub's touch look: only a drag on the look area, at half the speed.
#pragma once

#include "engine/scene/Object.h"
#include "game/control/input/LookOnlyInput.h"

namespace vg {

class MobileInteractiveArea;

class MainMenuMobileInput final : public LookOnlyInput {
public:
    static constexpr float DivisorSensitivity = 20;

    explicit MainMenuMobileInput(MobileInteractiveArea* mobileInteractiveArea);

    bool RotateDirection(Vector2& direction) override;

private:
    Ref<MobileInteractiveArea> _mobileInteractiveArea;
};

}  // namespace vg
