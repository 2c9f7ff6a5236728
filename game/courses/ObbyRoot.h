// The Obby course's mode root: its players walk with the Obby movement router.
#pragma once

#include "game/courses/CourseRoot.h"

namespace vg {

class ObbyRoot final : public CourseRoot {
protected:
    std::unique_ptr<MovementRouterFactory> CreateFactory(IInput& input) override;
};

}  // namespace vg
