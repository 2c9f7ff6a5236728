// The BedWars scene: four team islands with beds, generators and shopkeepers, side islands with
// diamonds, a middle island with emeralds, the void between them, the player on the first team's
// island and a bot on each of the others, composed by the BedWars root.
#pragma once

#include "scenes/GameServices.h"

namespace vg {
class Scene;
struct BedWarsLayout;
}  // namespace vg

namespace vg::scenes {

inline constexpr const char* BedWarsScene = "BedWars";

// The map kept in assets/levels/bedwars.json.
void BuildBedWarsScene(Scene& scene, GameServices& services);
// Any map; an item, block or bed the catalogue cannot place is a DataError naming the map's entry.
void BuildBedWarsScene(Scene& scene, GameServices& services, const BedWarsLayout& layout);

}  // namespace vg::scenes
