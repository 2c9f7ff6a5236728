/*
 * Supplies the OnlyUp router factory, built around the input that CourseRoot::Compose passes in.
 */
#include "game/courses/OnlyUpRoot.h"

#include "game/control/movement/OnlyUpMovementRouter.h"

namespace vg {

std::unique_ptr<MovementRouterFactory> OnlyUpRoot::CreateFactory(IInput& input) {
    return std::make_unique<OnlyUpMovementRouterFactory>(input);
}

}  // namespace vg
