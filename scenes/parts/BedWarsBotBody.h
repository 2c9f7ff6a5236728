// The BedWars bots' bodies: a box-limbed fighter in its team's colour with a sword, its team's
// wool to bridge with and a pick, a name and a health bar over its head, walking by the path finder
// and bridging under the tree read from assets/bots/bedwars-bot.json.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/services/bt/BehaviorTreeAsset.h"
#include "engine/services/bt/TaskRegistry.h"
#include "game/bots/BotNicknamesList.h"
#include "game/items/NullableItem.h"
#include "game/skins/SkinCatalogue.h"

namespace vg {

class BedWarsBot;
class ItemsList;
class Scene;

namespace scenes {

// What every BedWars bot shares for the scene: the task vocabulary, the tree, the empty item of a
// hand, the names and the skin lists it is dressed from; kept by the scene as long as its bots.
class BedWarsBotAssets final : public Behaviour {
public:
    TaskRegistry registry;
    std::shared_ptr<const BehaviorTreeAsset> tree;
    NullableItem nothing;
    std::unique_ptr<BotNicknamesList> nicknames;
    SkinCatalogue skins;

    // Reads the tree, the names and the skins; a damaged file is a DataError naming it (and the
    // node or entry).
    static BedWarsBotAssets* Load(Scene& scene);
    static std::string TreePath();
};

inline constexpr int BedWarsBotMaxHealth = 100;

// A bot with its feet at feet facing yaw; block is the item it bridges with. Its name and health
// bar show its team's colour; its skins are drawn when it is composed.
BedWarsBot* BuildBedWarsBot(Scene& scene, const std::string& name, Vector3 feet, float yaw, Color color,
                            const std::string& block, const ItemsList& items, const BedWarsBotAssets& assets);

}  // namespace scenes
}  // namespace vg
