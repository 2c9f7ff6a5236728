// The OnlyUp course's mode root: its players walk with the OnlyUp movement router.
#pragma once

#include "game/courses/CourseRoot.h"

namespace vg {

class OnlyUpRoot final : public CourseRoot {
protected:
    std::unique_ptr<MovementRouterFactory> CreateFactory(IInput& input) override;
};

}  // namespace vg
