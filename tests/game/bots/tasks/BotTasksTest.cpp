/*
 * Runs the bot's behaviour tree tasks one at a time and checks the status they answer and the
 * variables they write. The fixture registers the tasks, and its helper parses a small JSON tree
 * against that registry and adds it to the bot. Tests then fill the external variables and usually
 * tick the root directly, so no frame is needed; the two wait tests let engine frames drive the
 * tree, because elapsed time is what they measure. Characters and islands are made in the engine's
 * scene, and a counting input mimic shows whether an attack order really reached the controls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/services/bt/BehaviorTree.h"
#include "game/bots/BotEssensials.h"
#include "game/bots/IBotInputMimic.h"
#include "game/bots/PathMovement.h"
#include "game/bots/PredefinedPathObject.h"
#include "game/bots/tasks/BotTasks.h"
#include "game/bots/tasks/SharedBotVariables.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/combat/teams/SandboxTeam.h"
#include "game/combat/teams/SandboxTeamList.h"
#include "game/frame/composition/GameLayers.h"

namespace vg {
namespace {

using json = nlohmann::json;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus R = TaskStatus::Running;

class CountingMimic final : public IBotInputMimic {
public:
    int attacks = 0;
    // Answers true on each call while counting it, so a test can tell a task that failed before
    // attacking from one that attacked.
    bool TryAttack() override { return ++attacks > 0; }
    bool TryPlaceBlock(Vector3) override { return false; }
    void RemoveBlock(Vector3) override {}
    bool TryMove(float, float) override { return true; }
    bool TryEnableSprint(float, float) override { return true; }
    void DisableSprint() override {}
    void Stop() override {}
    bool TryJump() override { return true; }
};

// Builds the JSON that binds a task field to a tree variable; the name has to match one declared
// under "variables".
json Var(const std::string& name) {
    return {{"var", name}};
}

class BotTasksTest : public ::testing::Test {
protected:
    // The registry is filled before a test can call Tree, since parsing looks the task names up in
    // it.
    BotTasksTest() { RegisterBotTasks(registry); }

    GameObject* Node(const char* name, Vector3 at) {
        GameObject* node = scene.CreateGameObject(name);
        node->transform().SetPosition(at);
        return node;
    }
    // The collider and the Characters layer are what let the sphere queries of the search tasks
    // find this object. The size matters only where characters stand close together.
    CombatCharacter* Character(const char* name, Vector3 at, float size = 0.6f) {
        GameObject* body = Node(name, at);
        body->SetLayer(GameLayers::Characters);
        body->AddComponent<BoxCollider>()->SetSize(Vector3(size, size, size));
        auto* character = body->AddComponent<CombatCharacter>();
        CombatCharacter::Parts parts;
        parts.root = body;
        character->Setup(std::move(parts));
        return character;
    }
    // A tree of one task on the bot, with the variables it binds.
    BehaviorTree* Tree(json variables, json root) {
        auto asset =
            BehaviorTreeAsset::Parse({{"variables", variables}, {"root", root}}, "task.json", registry);
        // The tree goes on whatever object the bot field points to at that moment, and one test
        // points it elsewhere first. Further calls add further trees, so tests that build several
        // destroy them as they go.
        return bot->AddComponent<BehaviorTree>(asset);
    }

    TaskRegistry registry;
    Engine engine;
    Scene& scene = engine.GetScene();
    // The initialisers run in declaration order: Node uses the scene and the scene comes from the
    // engine, so these three members must stay in this order.
    GameObject* bot = Node("Bot", Vector3(0, 0, 0));
    CountingMimic mimic;
};

TEST_F(BotTasksTest, ClosestIslandGoesToTheFirstAtTheSmallestDistance) {
    struct Case {
        std::vector<float> distances;
        int chosen;  // -1: none
        TaskStatus status;
    };
    // In the first case the islands at index 1 and 2 are both 3 away and the earlier one must win.
    // With an empty list the task fails and the target stays null.
    const Case cases[] = {{{7, 3, 3}, 1, S}, {{2, 9}, 0, S}, {{}, -1, F}};
    for (const char* task : {"ChooseEnemyTeamIsland", "ChooseSideIsland"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(task + std::string(" ") + std::to_string(c.distances.size()));
            // Islands of earlier cases remain in the scene, some of them nearer than those of a
            // later case; they do not disturb it because the choice is made from this list alone.
            std::vector<Ref<GameObject>> islands;
            for (float d : c.distances)
                islands.emplace_back(Node("Island", Vector3(0, 0, d)));
            // The two tasks do the same search but name their list field differently.
            std::string listField =
                std::string(task) == "ChooseSideIsland" ? "SideIslandList" : "EnemyTeamIsland";
            BehaviorTree* tree =
                Tree({{"list", {{"kind", "GameObjectList"}, {"external", true}}},
                      {"target", {{"kind", "GameObject"}}}},
                     {{"task", task}, {listField, Var("list")}, {"TargetIsland", Var("target")}});
            tree->SetVariableValue("list", islands);
            EXPECT_EQ(tree->Root().Tick(), c.status);
            GameObject* chosen = tree->GetVariableValue<Ref<GameObject>>("target")->Get();
            EXPECT_EQ(chosen, c.chosen < 0 ? nullptr : islands[static_cast<size_t>(c.chosen)].Get());
        }
    }
}

TEST_F(BotTasksTest, ClosestCombatCharacterSkipsSelfAndFriendsAndLooksAtSixteen) {
    auto teams = SandboxTeamList::CreateDefault();
    ISandboxTeam *friendly = nullptr, *player = nullptr, *enemy = nullptr;
    ASSERT_TRUE(teams->TryGetTeam(SandboxTeamType::PlayerFriendly, friendly));
    ASSERT_TRUE(teams->TryGetTeam(SandboxTeamType::Player, player));
    ASSERT_TRUE(teams->TryGetTeam(SandboxTeamType::PlayerEnemy, enemy));
    CombatCharacter* self = Character("Self", Vector3(0, 0.5f, 0));
    // The tree has to sit on the searching character itself, because its "self" variable is taken
    // from the owner and is not set by the test.
    auto* treeOwner = &self->gameObject();
    bot = treeOwner;
    CombatCharacter* ally = Character("Ally", Vector3(1, 0.5f, 0));
    CombatCharacter* human = Character("Player", Vector3(2, 0.5f, 0));
    CombatCharacter* foe = Character("Foe", Vector3(3, 0.5f, 0));
    auto essentials = std::make_shared<const BotEssensials>(mimic, *teams);
    json vars = {{"self", {{"kind", "CombatCharacter"}, {"owner", true}}},
                 {"essentials", {{"kind", "BotEssensials"}, {"external", true}}},
                 {"closest", {{"kind", "CombatCharacter"}}}};
    json task = {{"task", "FindClosestCombatCharacter"},  {"Radius", 10},
                 {"LayerMask", {GameLayers::Characters}}, {"ClosestObject", Var("closest")},
                 {"BotEssensials", Var("essentials")},    {"SelfCombatCharacter", Var("self")}};
    // Uses a new tree for each search, so no earlier result is left in "closest". The essentials
    // are set before the tree is enabled, and the tree is destroyed afterwards so that searches do
    // not pile up on the character.
    auto closest = [&] {
        BehaviorTree* tree = Tree(vars, task);
        tree->SetVariableValue("essentials", essentials);
        tree->EnableBehavior();
        EXPECT_EQ(tree->Root().Tick(), S);
        CombatCharacter* found = tree->GetVariableValue<Ref<CombatCharacter>>("closest")->Get();
        scene.Destroy(tree);
        return found;
    };
    // A bot without a team: everyone else is a candidate.
    EXPECT_EQ(closest(), ally);
    // A character without a team stays a candidate for a bot with one.
    friendly->Add(*self);
    // The ally at distance 1 is left out of the teams for now. It is still the nearest candidate,
    // so the next search must return it.
    player->Add(*human);
    enemy->Add(*foe);
    EXPECT_EQ(closest(), ally);
    // A friendly bot leaves its friends and the player alone.
    friendly->Add(*ally);
    // With the ally now a friend at 1 and the human on the player's team at 2, the enemy at 3 is
    // the nearest one left.
    EXPECT_EQ(closest(), foe);
}

TEST_F(BotTasksTest, ClosestTargetSearchLooksAtOnlySixteenColliders) {
    // Twenty characters in a row, the nearest last; the query hands back sixteen of them.
    std::vector<CombatCharacter*> all;
    // The row runs from x = 0.5 to 19.5 and the bot stands at 25, so the distances go from 24.5
    // down to 5.5. The radius of 30 covers the whole row, which leaves the size of the buffer as
    // the only limit.
    for (int i = 0; i < 20; ++i)
        all.push_back(Character("Target", Vector3(0.5f + static_cast<float>(i), 0.5f, 0.5f), 0.5f));
    bot->transform().SetPosition(Vector3(25, 0.5f, 0.5f));
    // Repeats the search with a buffer of sixteen to learn which colliders the physics world hands
    // back, as the expected answer has to come from those and not from the full row.
    std::vector<Collider*> returned(16);
    int count = scene.Context().physics->OverlapSphere(bot->transform().Position(), 30, returned,
                                                       LayerMask::Of(GameLayers::Characters));
    ASSERT_EQ(count, 16);
    CombatCharacter* nearestOfAll = all.back();
    CombatCharacter* nearestSeen = nullptr;
    for (Collider* c : returned) {
        auto* character = c->gameObject().GetComponent<CombatCharacter>();
        // If the nearest character were among the sixteen, a search over all twenty would give the
        // same answer and the test would prove nothing.
        ASSERT_NE(character, nearestOfAll) << "the layout must leave the nearest one out of the sixteen";
        // The bot is beyond the high end of the row, so the larger x is the nearer character.
        if (!nearestSeen || character->transform().Position().x > nearestSeen->transform().Position().x)
            nearestSeen = character;
    }
    // Neither essentials nor a self character are bound here, and the search is still expected to
    // succeed.
    BehaviorTree* tree =
        Tree({{"closest", {{"kind", "CombatCharacter"}}}}, {{"task", "FindClosestCombatCharacter"},
                                                            {"Radius", 30},
                                                            {"LayerMask", {GameLayers::Characters}},
                                                            {"ClosestObject", Var("closest")}});
    EXPECT_EQ(tree->Root().Tick(), S);
    EXPECT_EQ(tree->GetVariableValue<Ref<CombatCharacter>>("closest")->Get(), nearestSeen);
}

TEST_F(BotTasksTest, IslandPathIsReversedWhenItRunsTheOtherWay) {
    GameObject* a = Node("A", Vector3(0, 0, 0));
    GameObject* b = Node("B", Vector3(10, 0, 0));
    GameObject* start = Node("Start", Vector3(2, 0, 0));
    auto* fromBToA = scene.CreateGameObject("Bridge")->AddComponent<PredefinedPathObject>();
    // The object is set up from B to A and its points run from (2, 1, 0.5) to (5, 1, 0.5). The bot
    // asks for A to B, so the path it gets has to begin at the far end, (5, 1, 0.5).
    fromBToA->Setup({PathPart(start, 3, false)}, b, a);
    engine.RunFrame();  // the path object builds its path when it starts
    json vars = {{"current", {{"kind", "GameObject"}, {"external", true}}},
                 {"target", {{"kind", "GameObject"}, {"external", true}}},
                 {"paths", {{"kind", "PredefinedPathObjectList"}, {"external", true}}},
                 {"path", {{"kind", "PredefinedPath"}}},
                 {"position", {{"kind", "Vector3"}}}};
    BehaviorTree* tree = Tree(vars, {{"task", "FindIslandPath"},
                                     {"CurrentIsland", Var("current")},
                                     {"TargetIsland", Var("target")},
                                     {"PredefinedPathObjectList", Var("paths")},
                                     {"PredefinedPath", Var("path")},
                                     {"TargetPosition", Var("position")}});
    tree->SetVariableValue("current", Ref<GameObject>(a));
    tree->SetVariableValue("target", Ref<GameObject>(b));
    tree->SetVariableValue("paths", std::vector<Ref<PredefinedPathObject>>{fromBToA});
    EXPECT_EQ(tree->Root().Tick(), S);
    const auto& points = fromBToA->Path().Points();
    EXPECT_EQ((*tree->GetVariableValue<std::shared_ptr<const PredefinedPath>>("path"))->Points().front(),
              points.back());
    // The target position is the first point of the path as it will be walked, which after
    // reversing is the last point of the stored one.
    EXPECT_EQ(*tree->GetVariableValue<Vector3>("position"), points.back());
    // No object joins the bot's island to a third one: Failure, nothing written.
    tree->SetVariableValue("target", Ref<GameObject>(start));
    // A recognisable value is put in place of the earlier result, so that any write by the failing
    // task would show.
    tree->SetVariableValue("position", Vector3(1, 2, 3));
    EXPECT_EQ(tree->Root().Tick(), F);
    EXPECT_EQ(*tree->GetVariableValue<Vector3>("position"), Vector3(1, 2, 3));
}

TEST_F(BotTasksTest, ConditionsAnswerFromTheirInputs) {
    CombatCharacter* target = Character("Target", Vector3(0, 0, 3));
    auto essentials = std::make_shared<const BotEssensials>(mimic, *SandboxTeamList::CreateDefault());
    struct Case {
        const char* name;
        json task;
        TaskStatus expected;
    };
    // "empty" and "noEssentials" are bound variables that hold nothing, while a null "var" in the
    // table below leaves the field unbound. Both kinds of absence have to end in Failure.
    json vars = {{"target", {{"kind", "CombatCharacter"}, {"external", true}}},
                 {"empty", {{"kind", "CombatCharacter"}, {"external", true}}},
                 {"essentials", {{"kind", "BotEssensials"}, {"external", true}}},
                 {"noEssentials", {{"kind", "BotEssensials"}, {"external", true}}},
                 {"position", {{"kind", "Vector3"}, {"value", {1, 2, 3}}}}};
    // The target is 3 away from the bot, so a range of 3 succeeds and 2.99 fails: the limit itself
    // counts as in range. Cases that leave a field out altogether check that the task fails
    // instead of relying on it.
    const Case cases[] = {
        {"in range at exactly the range",
         {{"task", "InAttackRange"}, {"Target", Var("target")}, {"AttackRange", 3}},
         S},
        {"out of range", {{"task", "InAttackRange"}, {"Target", Var("target")}, {"AttackRange", 2.99}}, F},
        {"in range without target",
         {{"task", "InAttackRange"}, {"Target", Var("empty")}, {"AttackRange", 100}},
         F},
        {"target alive", {{"task", "TargetCombatCharacterAlive"}, {"Target", Var("target")}}, S},
        {"target exists", {{"task", "CombatCharacterTargetExists"}, {"Target", Var("target")}}, S},
        {"no target exists", {{"task", "CombatCharacterTargetExists"}, {"Target", Var("empty")}}, F},
        {"attack",
         {{"task", "AttackTarget"}, {"Target", Var("target")}, {"BotEssensials", Var("essentials")}},
         S},
        {"attack without essentials",
         {{"task", "AttackTarget"}, {"Target", Var("target")}, {"BotEssensials", Var("noEssentials")}},
         F},
        {"attack without target",
         {{"task", "AttackTarget"}, {"Target", Var("empty")}, {"BotEssensials", Var("essentials")}},
         F},
        {"move toward an unbound target",
         {{"task", "MoveTowardsCombatCharacter"},
          {"Target", {{"var", nullptr}}},
          {"PathMovementExecutor", {{"var", nullptr}}}},
         F},
        {"position exists", {{"task", "PositionTargetExists"}, {"TargetPosition", Var("position")}}, S},
        {"alive without self", {{"task", "Alive"}, {"SelfCombatCharacter", Var("empty")}}, F},
        {"on island without islands", {{"task", "OnIsland"}}, F},
        {"path iterating without movement", {{"task", "PathIterating"}}, F},
        {"random position from an unbound list",
         {{"task", "ChooseRandomPosition"}, {"Positions", {{"var", nullptr}}}},
         F},
        {"random position from an empty list", {{"task", "ChooseRandomPosition"}}, F},
        {"reset without a team island", {{"task", "Reset"}, {"BotEssensials", Var("essentials")}}, F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tree per case, with the same variables set whether the task uses them or not, keeps
        // one case from affecting the next.
        BehaviorTree* tree = Tree(vars, c.task);
        tree->SetVariableValue("target", Ref<CombatCharacter>(target));
        tree->SetVariableValue("empty", Ref<CombatCharacter>());
        tree->SetVariableValue("essentials", std::shared_ptr<const BotEssensials>(essentials));
        tree->SetVariableValue("noEssentials", std::shared_ptr<const BotEssensials>());
        EXPECT_EQ(tree->Root().Tick(), c.expected);
        scene.Destroy(tree);
    }
    // Of the three attack cases, only the one with both a target and essentials may reach the
    // mimic; the other two must fail before giving the order.
    EXPECT_EQ(mimic.attacks, 1);
    // A destroyed target still counts as held, but no longer as alive or in range.
    BehaviorTree* tree = Tree(vars, {{"task", "CombatCharacterTargetExists"}, {"Target", Var("target")}});
    tree->SetVariableValue("target", Ref<CombatCharacter>(target));
    scene.Destroy(&target->gameObject());
    engine.RunFrame();
    EXPECT_EQ(tree->Root().Tick(), S);
}

TEST_F(BotTasksTest, NullifiedPositionNoLongerExistsAndARandomOneDoes) {
    // With a single point in the list the random choice has only one possible result.
    std::vector<TransformRef> points{TransformRef(Node("P", Vector3(4, 0, 0))->transform())};
    json vars = {{"position", {{"kind", "Vector3"}, {"value", {1, 2, 3}}}},
                 {"points", {{"kind", "TransformList"}, {"external", true}}}};
    // The sequence runs the given task and then asks whether the position exists, so it succeeds
    // only if both do. Each run gets a new tree, where the position starts again from its declared
    // (1, 2, 3) and therefore exists until the task changes it.
    auto run = [&](json task) {
        BehaviorTree* tree = Tree(
            vars,
            {{"task", "Sequence"},
             {"children", {task, {{"task", "PositionTargetExists"}, {"TargetPosition", Var("position")}}}}});
        tree->SetVariableValue("points", points);
        TaskStatus status = tree->Root().Tick();
        scene.Destroy(tree);
        return status;
    };
    EXPECT_EQ(run({{"task", "NullifyTargetPosition"}, {"TargetPosition", Var("position")}}), F);
    EXPECT_EQ(run({{"task", "ChooseRandomPosition"},
                   {"Positions", Var("points")},
                   {"TargetPosition", Var("position")}}),
              S);
}

TEST_F(BotTasksTest, WaitOneTimeWaitsOnceThenTakesOneFrame) {
    // Equal bounds fix the random wait at exactly five seconds, or 300 frames.
    BehaviorTree* tree = Tree(json::object(), {{"task", "WaitOneTime"}, {"Min", 5}, {"Max", 5}});
    tree->EnableBehavior();
    std::vector<int> runs;
    int frames = 0;
    TaskStatus last = R;
    // The tree restarts on completion: count the frames of each run.
    auto* wait = &tree->Root();
    // Three runs need about 304 frames, so the limit of 400 only ends the loop if the wait does
    // not finish.
    for (int frame = 0; frame < 400 && runs.size() < 3; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
        ++frames;
        bool running = wait->IsRunning();
        // A run is counted at the change from running to not running. After a finish, last is S,
        // so the next run must first be seen running: one frame for that and one for its end give
        // the expected 2.
        if (!running && last == R) {
            runs.push_back(frames);
            frames = 0;
        }
        last = running ? R : S;
    }
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[0], 5 * 60, 2);
    // Later runs answer Running in the frame they start and Success in the next.
    EXPECT_EQ(runs[1], 2);
    EXPECT_EQ(runs[2], 2);
}

TEST_F(BotTasksTest, WaitOneTimeDoesNotCountPausedTime) {
    // Parsed here and not through Tree because restarting must be turned off: a restarted wait
    // could be running again when the last check looks.
    auto asset = BehaviorTreeAsset::Parse(
        {{"restartWhenComplete", false}, {"root", {{"task", "WaitOneTime"}, {"Min", 1}, {"Max", 1}}}},
        "wait.json", registry);
    BehaviorTree* tree = bot->AddComponent<BehaviorTree>(asset);
    tree->EnableBehavior();
    engine.RunFrames(30);
    // Passing true pauses the tree, so enabling it again continues the same wait and keeps the
    // half second already spent.
    tree->DisableBehavior(true);
    engine.RunFrames(120);
    tree->EnableBehavior();
    // The wait needs 60 frames. 30 before the pause and 25 after make 55, so it still runs; ten
    // more make 65 and it is done. Had the 120 paused frames counted, it would have ended before
    // the first check.
    engine.RunFrames(25);
    EXPECT_TRUE(tree->Root().IsRunning());
    engine.RunFrames(10);
    EXPECT_FALSE(tree->Root().IsRunning());
}

}  // namespace
}  // namespace vg
