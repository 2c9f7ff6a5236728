// A test scene for bridging bots: two islands with a gap of open air between them, a BedWars bot
// composed on the first with a small tree (tests/data/bots/bridge-bot.json) and an enemy standing
// on the second. Built by tests and benchmarks; the app does not list it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class Scene;
class GameObject;
class BedWarsBot;
class CombatCharacter;
class BlocksCommunication;
class ItemsList;
class BehaviorTreeAsset;
class TaskRegistry;
class ITeamList;
class NullableItem;
class BlockGridVoxels;

namespace test {

namespace bridge_scene {
// The first island spans x -8..-1, the second 6..13 (z -3..3, ground at y 0): a gap of six cells.
inline constexpr int GapStart = 0;
inline constexpr int GapEnd = 5;
inline constexpr Vector3 BotFeet{-4.5f, 1.0f, 0.5f};
inline constexpr Vector3 EnemyFeet{9.5f, 1.0f, 0.5f};
std::string TreePath();
}  // namespace bridge_scene

// Owns what the scene's bots share beside their components.
class BridgeSceneRoot final : public Behaviour {
public:
    BridgeSceneRoot();
    ~BridgeSceneRoot() override;

    TaskRegistry& Registry() { return *_registry; }
    std::unique_ptr<TaskRegistry> _registry;
    std::shared_ptr<const BehaviorTreeAsset> _tree;
    std::unique_ptr<ITeamList> _teams;
    std::unique_ptr<NullableItem> _nothing;
    std::unique_ptr<BlockGridVoxels> _voxels;
};

// A BedWars bot body with every part its composer needs, standing at feet; composed by the caller.
BedWarsBot* BuildBedWarsBot(Scene& scene, Vector3 feet, const ItemsList& items, BridgeSceneRoot& root,
                            const std::string& name = "Bot");
// A box-limbed character with a health bar, standing still.
CombatCharacter* BuildStandingCharacter(Scene& scene, Vector3 feet, const std::string& name);

struct BridgeSceneParts {
    BridgeSceneRoot* root = nullptr;
    BlocksCommunication* blocks = nullptr;
    BedWarsBot* bot = nullptr;
    CombatCharacter* enemy = nullptr;
    GameObject* islandA = nullptr;
    GameObject* islandB = nullptr;
};
// The scene, with its bot composed and its tree started.
BridgeSceneParts BuildBridgeScene(Scene& scene);

}  // namespace test
}  // namespace vg
