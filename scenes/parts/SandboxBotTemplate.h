// The Sandbox's spawnable bots: one body per bot-spawn item ("bot/neutral", "bot/friendly",
// "bot/enemy", "bot/aggressive"), each a box-limbed fighter of its team with a sword, a name and
// a health bar over its head, walking by the path finder under its behaviour tree.
#pragma once

#include <memory>
#include <string>

#include "engine/services/bt/BehaviorTreeAsset.h"
#include "engine/services/bt/TaskRegistry.h"
#include "game/combat/teams/SandboxTeam.h"
#include "game/items/NullableItem.h"

namespace vg {

class GameObject;
class ItemTemplates;
class ItemsList;
class Scene;

namespace scenes {

// What every Sandbox bot shares for the run: the task vocabulary, the tree read from
// assets/bots/sandbox-bot.json and the empty item of its hand.
struct SandboxBotAssets {
    TaskRegistry registry;
    std::shared_ptr<const BehaviorTreeAsset> tree;
    NullableItem nothing;

    // Reads the tree; a damaged file is a DataError naming it and the node.
    static std::unique_ptr<SandboxBotAssets> Load();
    static std::string TreePath();
};

inline constexpr int SandboxBotMaxHealth = 100;
// Spots to wander to lie this far around the bot.
inline constexpr float SandboxBotWanderRadius = 6;

// Supplies the four bot bodies behind the catalogue's bot-spawn items; both outlive the templates.
void RegisterSandboxBotTemplates(ItemTemplates& templates, const ItemsList& items,
                                 const SandboxBotAssets& assets);
// One bot of the team, its rig at the origin of the parent (the spawner moves its body).
GameObject* BuildSandboxBot(Scene& scene, SandboxTeamType team, const ItemsList& items,
                            const SandboxBotAssets& assets);

}  // namespace scenes
}  // namespace vg
