/*
 * Picks the command source by parts.mobileInput, sets the touch canvas to match and hands the new
 * object to the caller, who owns it.
 */
#include "game/control/input/WalkInput.h"

#include "engine/core/Errors.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "game/control/input/MobileInput.h"
#include "game/control/input/StandaloneInput.h"
#include "game/frame/components/EventSystemExtensions.h"

namespace vg {

std::unique_ptr<IInput> CreateWalkInput(const EngineContext& context, const WalkInputParts& parts,
                                        float stepChangeDistanceCamera) {
    if (parts.mobileUi)
        parts.mobileUi->SetActive(parts.mobileInput);
    if (!parts.mobileInput) {
        // Only keyboard and mouse need the engine's input here, so its absence is an error on this
        // path alone.
        if (!context.input)
            throw NullReferenceException("input");
        return std::make_unique<StandaloneInput>(*context.input,
                                                 EventSystemExtensions::MouseOverUIQuery(context.eventSystem),
                                                 stepChangeDistanceCamera);
    }
    // The three nulls are attack, zoom and drop; MobileInput answers false for each.
    return std::make_unique<MobileInput>(parts.movementJoystick, parts.mobileInteractiveArea,
                                         stepChangeDistanceCamera, parts.jump, parts.sprint, nullptr, nullptr,
                                         nullptr);
}

}  // namespace vg
