/*
 * Asks the event system for everything under the pointer and looks for one object on the interface
 * layer; with no input it answers false.
 */
#include "game/frame/components/EventSystemExtensions.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace vg::EventSystemExtensions {

bool MouseOverUI(const EventSystem& eventSystem) {
    const Input* input = eventSystem.GetInput();
    if (!input)
        return false;
    for (const RaycastResult& hit : eventSystem.RaycastAll(input->MousePosition()))
        if (hit.gameObject && hit.gameObject->Layer() == UILayer)
            return true;
    return false;
}

std::function<bool()> MouseOverUIQuery(const EventSystem* eventSystem) {
    // Holds a plain pointer, so the event system must outlive the query.
    return [eventSystem] { return eventSystem && MouseOverUI(*eventSystem); };
}

}  // namespace vg::EventSystemExtensions
