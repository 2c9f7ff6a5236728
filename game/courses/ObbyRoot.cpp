/*
 * Supplies the Obby router factory, built around the input CourseRoot::Compose passes in.
 */
#include "game/courses/ObbyRoot.h"

#include "game/control/movement/ObbyMovementRouter.h"

namespace vg {

std::unique_ptr<MovementRouterFactory> ObbyRoot::CreateFactory(IInput& input) {
    return std::make_unique<ObbyMovementRouterFactory>(input);
}

}  // namespace vg
