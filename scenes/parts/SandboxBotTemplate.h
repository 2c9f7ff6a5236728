// The Sandbox's spawnable bots: one body per bot-spawn item ("bot/neutral", "bot/friendly",
// "bot/enemy", "bot/aggressive"), each a box-limbed fighter in skins of its own with a sword, a
// name and a health bar in its team's colour over its head, walking by the path finder under its
// behaviour tree.
#pragma once

#include <memory>
#include <string>

#include "engine/services/bt/BehaviorTreeAsset.h"
#include "engine/services/bt/TaskRegistry.h"
#include "game/combat/teams/SandboxTeam.h"
#include "game/items/NullableItem.h"
#include "game/skins/SkinCatalogue.h"

namespace vg {

class GameObject;
class ItemTemplates;
class ItemsList;
class Scene;

namespace scenes {

// What every Sandbox bot shares for the run: the task vocabulary, the tree read from
// assets/bots/sandbox-bot.json, the empty item of its hand and the skin lists it is dressed from.
struct SandboxBotAssets {
    TaskRegistry registry;
    std::shared_ptr<const BehaviorTreeAsset> tree;
    NullableItem nothing;
    SkinCatalogue skins;

    // Reads the tree and the skins; a damaged file is a DataError naming it and the node or entry.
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
