// The game's physics layers by number; the scenes register their names and what meets what.
#pragma once

namespace vg::GameLayers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;  // named "UI": the interface layer
inline constexpr int Blocks = 8;
inline constexpr int Characters = 9;
inline constexpr int DroppedItems = 10;
inline constexpr int PickUp = 11;
inline constexpr int Triggers = 12;
// The player's pick-up volume: it meets collectable items alone.
inline constexpr int ItemCollector = 13;

}  // namespace vg::GameLayers
