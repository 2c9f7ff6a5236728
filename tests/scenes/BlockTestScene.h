// A small scene for the block routers, registered only in tests: a few scene blocks, the player
// with a 33-slot inventory, the keyboard and mouse, items that drop and are collected, and the
// block root over either the Sandbox router or the BedWars one.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Template.h"
#include "scenes/parts/PlayerInventory.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/SceneBlocks.h"

namespace vg {

class BlocksRoot;
class Inventory;
class InventoryView;

namespace test {

struct BlockTestSetup {
    std::vector<std::pair<Vector3Int, std::string>> blocks;
    Vector3 spawn{0.5f, 1, 0.5f};
    float yaw = 0;
    std::vector<std::pair<std::string, int>> startItems;
    // The BedWars router (items used up, pick damage, drops); the Sandbox's otherwise.
    bool bedWars = false;
};

struct BlockTestScene {
    scenes::PlayerParts player;
    scenes::PlayerPickUp pickUp;
    BlocksRoot* blocksRoot = nullptr;
    InventoryView* inventoryView = nullptr;
    scenes::SceneItems* items = nullptr;
    // Set once composed.
    Inventory* inventory = nullptr;
};

// Builds into `scene`; `out` is filled as the scene is built and composed.
void BuildBlockTestScene(Scene& scene, const Template& playerTemplate, const BlockTestSetup& setup,
                         BlockTestScene& out);

}  // namespace test
}  // namespace vg
