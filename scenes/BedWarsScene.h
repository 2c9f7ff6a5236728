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

struct BedWarsSceneOptions {
    // False: the bots stand at their spawns and are never composed, for scripted runs of the
    // player's own play (a bot that decides would change the run with every change to its tree).
    bool botsPlay = true;
};

// The map kept in assets/levels/bedwars.json.
void BuildBedWarsScene(Scene& scene, GameServices& services, const BedWarsSceneOptions& options = {});
// Any map; an item, block or bed the catalogue cannot place is a DataError naming the map's entry.
void BuildBedWarsScene(Scene& scene, GameServices& services, const BedWarsLayout& layout,
                       const BedWarsSceneOptions& options = {});

}  // namespace vg::scenes
