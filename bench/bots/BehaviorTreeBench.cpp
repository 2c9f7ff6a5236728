// Ticking sixteen bots' behaviour trees for one frame, each tree of 31 nodes: composites,
// decorators and the bots' own cheap tasks, the way a fighting tree spends most frames (a search
// on cooldown, conditions that fail, a selector falling through to its last branch).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/bt/BehaviorTree.h"
#include "game/bots/tasks/BotTasks.h"

namespace vg {
namespace {

using json = nlohmann::json;

// Builds one behaviour tree as JSON, parses it once and times the ticks of sixteen trees sharing
// that asset. Branch assembles the larger subtrees from tasks that refer to tree variables through
// Var, and ThirtyNodeTree joins them under one root with the variables declared beside it. Each
// tree is enabled and one engine frame is run before timing starts.
json Var(const char* name) {
    return {{"var", name}};
}

json Branch(const char* name) {
    json exists = {{"task", "PositionTargetExists"}, {"TargetPosition", Var("_point")}};
    json alive = {{"task", "TargetCombatCharacterAlive"}, {"Target", Var("_target")}};
    // ReturnSuccess keeps a Cooldown still waiting out its 0.5 from failing the whole Sequence.
    // The Inverter fails it when the target is alive, so the Selector is reached only when that
    // check fails.
    return {{"task", "Sequence"},
            {"name", name},
            {"children",
             {{{"task", "ReturnSuccess"},
               {"children", {{{"task", "Cooldown"}, {"Duration", 0.5}, {"children", {exists}}}}}},
              exists,
              {{"task", "Inverter"}, {"children", {alive}}},
              {{"task", "Selector"},
               {"children", {{{"task", "Sequence"}, {"children", {alive, exists}}}, exists, alive}}},
              exists}}};
}

json ThirtyNodeTree() {
    json root = {{"task", "Selector"},
                 {"children",
                  {Branch("fight"),
                   Branch("chase"),
                   {{"task", "Sequence"},
                    {"name", "wander"},
                    {"children",
                     {{{"task", "NullifyTargetPosition"}, {"TargetPosition", Var("_point")}},
                      {{"task", "PositionTargetExists"}, {"TargetPosition", Var("_point")}}}}}}}};
    // These keys must match the names passed to Var, or tasks would refer to variables the tree
    // does not declare.
    return {{"variables",
             {{"_point", {{"kind", "Vector3"}, {"value", {1, 2, 3}}}},
              {"_target", {{"kind", "CombatCharacter"}, {"owner", true}}}}},
            {"root", root}};
}

void BM_SixteenBotTreesOneFrame(benchmark::State& state) {
    TaskRegistry registry;
    RegisterBotTasks(registry);
    // The registry must be filled first, as Parse is given it to resolve the task names.
    auto asset = BehaviorTreeAsset::Parse(ThirtyNodeTree(), "bench.json", registry);
    Engine engine;
    std::vector<BehaviorTree*> trees;
    for (int i = 0; i < 16; ++i) {
        auto* tree = engine.GetScene().CreateGameObject("Bot")->AddComponent<BehaviorTree>(asset);
        tree->EnableBehavior();
        trees.push_back(tree);
    }
    engine.RunFrame();
    // No engine frame runs in here: one iteration is sixteen direct Tick calls.
    for (auto _ : state)
        for (BehaviorTree* tree : trees)
            tree->Tick();
    state.counters["nodes_per_tree"] = static_cast<double>(asset->Nodes().size());
}
BENCHMARK(BM_SixteenBotTreesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
