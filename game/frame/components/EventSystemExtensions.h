// The pointer-over-interface test of the keyboard and hub inputs: is anything under the pointer
// on the interface layer.
#pragma once

#include <functional>

#include "game/frame/composition/GameLayers.h"

namespace vg {

class EventSystem;

namespace EventSystemExtensions {

inline constexpr int UILayer = GameLayers::UI;

// Casts the pointer position into the interface; true if any hit object is on the "UI" layer.
bool MouseOverUI(const EventSystem& eventSystem);
// The same test as a query to hand to the keyboard input; false without an event system.
std::function<bool()> MouseOverUIQuery(const EventSystem* eventSystem);

}  // namespace EventSystemExtensions
}  // namespace vg
