/*
 * Builds behavior trees from JSON and checks what they answer, how they abort, pause and stop, how
 * variables reach the tasks, and which files are refused. Make parses the JSON against the
 * fixture's registry and puts the tree on a new game object; a test then either ticks the root
 * directly or enables the tree and runs engine frames. The scripted leaves read their answers from
 * the fixture's Script and write what happens to its journal, both through g_script, since tasks
 * are made by the registry and cannot be handed the fixture. Answers must therefore be set before
 * the first tick that needs them.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/JsonFile.h"
#include "engine/services/bt/BehaviorTree.h"

namespace vg {
namespace {

using json = nlohmann::json;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus R = TaskStatus::Running;

// What every scripted task did, and the answers each one gives tick after tick (the last repeats).
struct Script {
    // Keyed by the task's Id. Leaves with the same Id use up one shared list, even when they
    // belong to different trees.
    std::map<int, std::vector<TaskStatus>> answers;
    std::vector<std::string> journal;
};
// Points at the running test's script between SetUp and TearDown, and is null outside that span.
Script* g_script = nullptr;

// A leaf that plays back its answers and journals each call as its Id and a word or two, such as
// "2 end" or "1 update Running".
class Scripted final : public Action {
public:
    Shared<int> Id = 0;
    void OnStart() override { Note("start"); }
    TaskStatus OnUpdate() override {
        // Indexing the map adds an empty list for an Id without a script, and an empty list
        // answers Success.
        auto& list = g_script->answers[Id.Value()];
        TaskStatus status = list.empty() ? S : list.front();
        // The last answer is never removed, so {R, S} plays as R, S, S, S and a lone R runs on
        // without end.
        if (list.size() > 1)
            list.erase(list.begin());
        Note(std::string("update ") + TaskStatusName(status));
        return status;
    }
    void OnEnd() override { Note("end"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

private:
    void Note(const std::string& what) {
        // The scene outlives the script at the end of a test and pauses its trees.
        if (g_script)
            g_script->journal.push_back(std::to_string(Id.Value()) + " " + what);
    }
};

// Success while its bool is true.
class Flag final : public Conditional {
public:
    Shared<bool> Value = false;
    TaskStatus OnUpdate() override { return Value.Value() ? S : F; }
};

// Copies its input to its output: a task that writes a variable.
class CopyFloat final : public Action {
public:
    Shared<float> From = 0.0f;
    Shared<float> To = 0.0f;
    TaskStatus OnUpdate() override {
        To.SetValue(From.Value());
        return S;
    }
};

// Success when its field was marked as shared but bound to no variable.
class IsNone final : public Conditional {
public:
    Shared<float> Input = 0.0f;
    TaskStatus OnUpdate() override { return Input.IsNone() ? S : F; }
};

// The names given here are the ones the JSON in the tests uses for tasks and their fields; a task
// or field left out is refused when the file is parsed.
TaskRegistry MakeRegistry() {
    TaskRegistry registry;
    registry.AddTask<Scripted>("Scripted", TaskCategory::Action).Field("Id", &Scripted::Id);
    registry.AddTask<Flag>("Flag", TaskCategory::Conditional).Field("Value", &Flag::Value);
    // "To" is registered as written, which lets a variable such as "out" be declared with no value
    // and no external mark. A variable that is only read, with neither of those, is refused.
    registry.AddTask<CopyFloat>("CopyFloat", TaskCategory::Action)
        .Field("From", &CopyFloat::From)
        .Field("To", &CopyFloat::To, FieldUse::Write);
    registry.AddTask<IsNone>("IsNone", TaskCategory::Conditional).Field("Input", &IsNone::Input);
    return registry;
}

json Leaf(int id) {
    return {{"task", "Scripted"}, {"Id", id}};
}
// Starts from the extra fields and then sets task and children over them, so extra can add
// settings such as "abort" or "Count" but cannot replace those two.
json Node(const std::string& task, std::vector<json> children, json extra = json::object()) {
    json node = extra;
    node["task"] = task;
    node["children"] = children;
    return node;
}

class BehaviorTreeTest : public ::testing::Test {
protected:
    void SetUp() override { g_script = &script; }
    void TearDown() override { g_script = nullptr; }

    // Leaves the tree stopped: engine frames do not tick it until EnableBehavior is called. A
    // second call replaces asset and adds another object named "Bot" beside the first, which stays
    // in the scene.
    BehaviorTree* Make(json file) {
        asset = BehaviorTreeAsset::Parse(file, "test.json", registry);
        return scene.CreateGameObject("Bot")->AddComponent<BehaviorTree>(asset);
    }
    // Ticks the root by hand, with no engine frame in between and without the tree being enabled.
    // A root that has finished is ticked again and starts over, which is how the inverter case
    // gets an answer after its Failure.
    std::vector<TaskStatus> TickRoot(BehaviorTree& tree, int ticks) {
        std::vector<TaskStatus> out;
        for (int i = 0; i < ticks; ++i)
            out.push_back(tree.Root().Tick());
        return out;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // engine and its scene go while the asset, the registry and the script still exist, and scene
    // can only be bound once engine is built.
    Script script;
    TaskRegistry registry = MakeRegistry();
    std::shared_ptr<const BehaviorTreeAsset> asset;
    Engine engine;
    Scene& scene = engine.GetScene();
};

// One tree with its leaf answers and the root's status for each tick; the length of expected also
// sets how many ticks are made.
struct CompositeCase {
    const char* name;
    json root;
    std::map<int, std::vector<TaskStatus>> answers;
    std::vector<TaskStatus> expected;
};

// In the first case leaf 1 succeeds and leaf 2 runs on tick 1, giving R; tick 2 goes on with leaf
// 2 and gives S. The parallel that fails does so on tick 2, when leaf 1 answers F, though leaf 2
// is still running. A repeater makes one run of its child a tick, so a Count of 3 answers R, R, S.
// The cooldown lets the child through once and then fails while its duration lasts.
TEST_F(BehaviorTreeTest, CompositesAndDecoratorsAnswerFromTheirChildren) {
    const CompositeCase cases[] = {
        {"sequence runs on through successes",
         Node("Sequence", {Leaf(1), Leaf(2)}),
         {{1, {S}}, {2, {R, S}}},
         {R, S}},
        {"sequence stops at a failure", Node("Sequence", {Leaf(1), Leaf(2)}), {{1, {F}}, {2, {S}}}, {F}},
        {"selector stops at a success",
         Node("Selector", {Leaf(1), Leaf(2)}),
         {{1, {F}}, {2, {R, S}}},
         {R, S}},
        {"selector fails when all fail", Node("Selector", {Leaf(1), Leaf(2)}), {{1, {F}}, {2, {F}}}, {F}},
        {"parallel waits for all",
         Node("Parallel", {Leaf(1), Leaf(2)}),
         {{1, {S}}, {2, {R, R, S}}},
         {R, R, S}},
        {"parallel fails with one", Node("Parallel", {Leaf(1), Leaf(2)}), {{1, {R, F}}, {2, {R}}}, {R, F}},
        {"inverter", Node("Inverter", {Leaf(1)}), {{1, {R, S, F}}}, {R, F, S}},
        {"return success", Node("ReturnSuccess", {Leaf(1)}), {{1, {F}}}, {S}},
        {"return failure", Node("ReturnFailure", {Leaf(1)}), {{1, {S}}}, {F}},
        {"until failure, one run a tick", Node("UntilFailure", {Leaf(1)}), {{1, {S, S, F}}}, {R, R, F}},
        {"until success", Node("UntilSuccess", {Leaf(1)}), {{1, {F, R, S}}}, {R, R, S}},
        {"repeater with a count", Node("Repeater", {Leaf(1)}, {{"Count", 3}}), {{1, {S}}}, {R, R, S}},
        {"repeater forever",
         Node("Repeater", {Leaf(1)}, {{"RepeatForever", true}}),
         {{1, {S}}},
         {R, R, R, R}},
        {"repeater ends on failure",
         Node("Repeater", {Leaf(1)}, {{"Count", 5}, {"EndOnFailure", true}}),
         {{1, {S, F}}},
         {R, F}},
        {"cooldown gates the child", Node("Cooldown", {Leaf(1)}, {{"Duration", 100}}), {{1, {S}}}, {S, F, F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole map, so answers left over from the case before cannot leak in under
        // the same Ids.
        script.answers = c.answers;
        BehaviorTree* tree = Make({{"root", c.root}});
        EXPECT_EQ(TickRoot(*tree, static_cast<int>(c.expected.size())), c.expected);
    }
}

// The selector has settled on leaf 2 because the flag was false. Once the flag turns true, the
// sequence before it must take over although leaf 2 is still running.
TEST_F(BehaviorTreeTest, LowerPriorityAbortInterruptsTheRunningBranch) {
    BehaviorTree* tree =
        Make({{"variables", {{"flag", {{"kind", "bool"}, {"external", true}}}}},
              {"root",
               Node("Selector", {Node("Sequence", {{{"task", "Flag"}, {"Value", {{"var", "flag"}}}}, Leaf(1)},
                                      {{"abort", "lowerPriority"}}),
                                 Leaf(2)})}});
    script.answers = {{1, {R}}, {2, {R}}};
    tree->SetVariableValue("flag", false);
    EXPECT_EQ(TickRoot(*tree, 2), (std::vector<TaskStatus>{R, R}));
    // Keeps only the tick that aborts, so the journal below shows its exact order.
    script.journal.clear();
    tree->SetVariableValue("flag", true);
    // A single tick does the whole change: leaf 2 is ended first, then leaf 1 starts and updates,
    // and its Running becomes the root's answer.
    EXPECT_EQ(tree->Root().Tick(), R);
    EXPECT_EQ(script.journal, (std::vector<std::string>{"2 end", "1 start", "1 update Running"}));
}

// With "self" the condition is checked again while a later child of the same sequence runs. When
// it fails, that child is ended and the sequence answers Failure in the same tick.
TEST_F(BehaviorTreeTest, SelfAbortEndsTheSequenceWhenItsConditionTurns) {
    BehaviorTree* tree =
        Make({{"variables", {{"flag", {{"kind", "bool"}, {"external", true}}}}},
              {"root", Node("Sequence", {{{"task", "Flag"}, {"Value", {{"var", "flag"}}}}, Leaf(1)},
                            {{"abort", "self"}})}});
    script.answers = {{1, {R}}};
    tree->SetVariableValue("flag", true);
    EXPECT_EQ(tree->Root().Tick(), R);
    tree->SetVariableValue("flag", false);
    EXPECT_EQ(tree->Root().Tick(), F);
    EXPECT_EQ(script.journal.back(), "1 end");
    // Without aborts the running child keeps running.
    BehaviorTree* plain =
        Make({{"variables", {{"flag", {{"kind", "bool"}, {"value", true}}}}},
              {"root", Node("Sequence", {{{"task", "Flag"}, {"Value", {{"var", "flag"}}}}, Leaf(1)})}});
    EXPECT_EQ(plain->Root().Tick(), R);
    plain->SetVariableValue("flag", false);
    // The flag was read on the first tick only; without an abort the sequence goes straight on
    // with leaf 1, whose single R keeps repeating.
    EXPECT_EQ(plain->Root().Tick(), R);
}

// Frames before EnableBehavior leave no trace at all. The three after it give one start and three
// updates, so a running task is not started again on later frames.
TEST_F(BehaviorTreeTest, StaysStoppedUntilEnabledThenTicksOncePerFrame) {
    BehaviorTree* tree = Make({{"root", Leaf(1)}});
    script.answers = {{1, {R}}};
    engine.RunFrames(3);
    EXPECT_TRUE(script.journal.empty());
    tree->EnableBehavior();
    engine.RunFrames(3);
    EXPECT_EQ(script.journal, (std::vector<std::string>{"1 start", "1 update Running", "1 update Running",
                                                        "1 update Running"}));
}

// At 60 frames a second the tree waits 30 frames, is paused for 120 that must not count, then
// waits 25 more: 55 frames, still short of the one second. Ten more make 65, so the wait is over
// and leaf 1 has started. The restart is turned off so that this tree, once done, does not begin
// again and write into the journal while the second one is checked.
TEST_F(BehaviorTreeTest, PausedTimeDoesNotCountAndTheOwnerStopsItsTree) {
    BehaviorTree* tree = Make({{"restartWhenComplete", false},
                               {"root", Node("Sequence", {{{"task", "Wait"}, {"Seconds", 1.0}}, Leaf(1)})}});
    tree->EnableBehavior();
    engine.RunFrames(30);  // half a second
    tree->DisableBehavior(true);
    engine.RunFrames(120);
    EXPECT_TRUE(script.journal.empty());
    tree->EnableBehavior();
    engine.RunFrames(25);
    EXPECT_TRUE(script.journal.empty());
    engine.RunFrames(10);
    ASSERT_FALSE(script.journal.empty());
    EXPECT_EQ(script.journal.front(), "1 start");
    // An inactive owner pauses its tree; a destroyed one stops it.
    script.journal.clear();
    BehaviorTree* other = Make({{"root", Leaf(2)}});
    script.answers = {{2, {R}}};
    other->EnableBehavior();
    engine.RunFrame();
    // The three inactive frames add a pause and no updates. After the object is active again the
    // task is resumed, not started anew.
    other->gameObject().SetActive(false);
    engine.RunFrames(3);
    other->gameObject().SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(script.journal, (std::vector<std::string>{"2 start", "2 update Running", "2 pause", "2 resume",
                                                        "2 update Running"}));
    scene.Destroy(&other->gameObject());
    engine.RunFrame();
    // Counted only after the frame that follows Destroy, since stopping the tree may itself write
    // to the journal. What matters is that nothing is added later.
    size_t entries = script.journal.size();
    engine.RunFrames(3);
    EXPECT_EQ(script.journal.size(), entries);
}

// Follows a value from the outside through the tree: it is set by name on "in", copied by a task
// to "out" and read back by name.
TEST_F(BehaviorTreeTest, VariablesAreWrittenByNameBeforeTheStart) {
    json file = {{"variables",
                  {{"in", {{"kind", "float"}, {"external", true}}},
                   {"out", {{"kind", "float"}}},
                   {"self", {{"kind", "GameObject"}, {"owner", true}}}}},
                 {"root", Node("Sequence",
                               {{{"task", "CopyFloat"}, {"From", {{"var", "in"}}}, {"To", {{"var", "out"}}}},
                                {{"task", "IsNone"}, {"Input", {{"var", nullptr}}}}})}};
    BehaviorTree* tree = Make(file);
    // "in" is marked external and has no value yet, so the start is refused. The same tree must
    // still start once the value is there.
    EXPECT_THROW(tree->EnableBehavior(), InvalidOperationException);
    EXPECT_THROW(tree->SetVariableValue("in", 1), InvalidOperationException);  // an int, not a float
    EXPECT_THROW(tree->SetVariableValue("missing", 1.0f), InvalidOperationException);
    tree->SetVariableValue("in", 4.5f);
    tree->EnableBehavior();
    engine.RunFrame();
    EXPECT_EQ(*tree->GetVariableValue<float>("out"), 4.5f);
    // A variable marked as owner needs no write: it holds the game object the tree sits on.
    EXPECT_EQ(tree->GetVariableValue<Ref<GameObject>>("self")->Get(), &tree->gameObject());
    EXPECT_EQ(tree->Root().Tick(), S);  // the unbound field knows it is unbound
}

// The four leaves all fail, so the selector tries all of them in one tick and the tree starts over
// on the next frame. Four frames with four starts each make the 16 digits expected below.
TEST_F(BehaviorTreeTest, SeededRandomSelectorRepeatsItsOrder) {
    auto orders = [&](uint64_t seed) {
        // Seeding comes before the tree is built, so whatever the tree draws, at its making or
        // later, comes from the same point in the sequence.
        engine.GetRandom().Seed(seed);
        script.journal.clear();
        script.answers = {{1, {F}}, {2, {F}}, {3, {F}}, {4, {F}}};
        BehaviorTree* tree = Make({{"root", Node("RandomSelector", {Leaf(1), Leaf(2), Leaf(3), Leaf(4)})}});
        tree->EnableBehavior();
        engine.RunFrames(4);
        // The tree has to go before the next call, or it would keep ticking, draw random numbers
        // and write its own starts into the new journal.
        scene.Destroy(&tree->gameObject());
        engine.RunFrame();
        std::string order;
        // Keeps the first character of each "start" line, which is the whole Id only because the
        // Ids here have one digit.
        for (const auto& line : script.journal)
            if (line.find("start") != std::string::npos)
                order += line.substr(0, 1);
        return order;
    };
    std::string first = orders(7);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(orders(7), first);
    EXPECT_NE(orders(8), first);
}

TEST_F(BehaviorTreeTest, TraceLogsEachStatusChange) {
    BehaviorTree* tree = Make({{"root", Node("Sequence", {Leaf(1)}, {{"name", "fight"}})}});
    script.answers = {{1, {R, R, S}}};
    tree->SetTrace(true);
    tree->EnableBehavior();
    // Opened after the tree is enabled, so the count at the end covers just the three frames.
    LogCapture log;
    engine.RunFrames(3);
    // The path gives the object's name, then each node by its task, its own name in quotes if it
    // has one, and its index among its siblings.
    EXPECT_TRUE(log.Contains("Bot Sequence \"fight\"/Scripted[0]: Running"));
    EXPECT_TRUE(log.Contains("Bot Sequence \"fight\"/Scripted[0]: Success"));
    // Frame 1 turns both nodes to Running, frame 2 changes nothing and logs nothing, and frame 3
    // turns both to Success.
    EXPECT_EQ(log.Entries().size(), 4u);  // two changes each for the leaf and the sequence
}

// The file is kept as text, not as built JSON, because some cases must already fail while the text
// is read. The expected string is only a part of the message.
struct HostileCase {
    const char* name;
    std::string text;
    std::string expected;
};

// Wraps one Scripted leaf in the given number of Inverters. Plain loops write the text, so even
// 10000 levels cost the test no recursion of its own.
std::string Deep(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"task\": \"Inverter\", \"children\": [";
    text += "{\"task\": \"Scripted\"}";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return "{\"root\": " + text + "}";
}

TEST_F(BehaviorTreeTest, HostileTreeFilesAreRefusedNamingFileAndNode) {
    // The expected parts pin down the node path as well as the reason, such as Sequence/Dance[1]
    // for the second child. The 1e400 case asks only for the file name, as that number is beyond
    // the range of a double. In the cycle case, a refers to b and b back to a.
    const HostileCase cases[] = {
        {"unknown task",
         R"({"root": {"task": "Sequence", "children": [{"task": "Scripted"}, {"task": "Dance"}]}})",
         "test.json, node Sequence/Dance[1]: unknown task 'Dance'"},
        {"wrong field kind",
         R"({"variables": {"v": {"kind": "bool", "value": true}},
             "root": {"task": "CopyFloat", "From": {"var": "v"}}})",
         "node CopyFloat: field 'From' is a float, but variable 'v' is a bool"},
        {"wrong constant kind", R"({"root": {"task": "Scripted", "Id": "one"}})",
         "node Scripted: field 'Id' must be a whole number"},
        {"unwritten variable",
         R"({"variables": {"v": {"kind": "float"}},
             "root": {"task": "Selector", "children": [{"task": "CopyFloat", "From": {"var": "v"}}]}})",
         "node Selector/CopyFloat[0]: reads variable 'v', which nothing writes"},
        {"undeclared variable", R"({"root": {"task": "CopyFloat", "From": {"var": "nope"}}})",
         "field 'From' is bound to 'nope', which the file does not declare"},
        {"cycle",
         R"({"subtrees": {"a": {"task": "Inverter", "children": [{"ref": "b"}]},
                          "b": {"task": "Sequence", "children": [{"ref": "a"}]}},
             "root": {"ref": "a"}})",
         "cycle: subtree 'a' contains itself"},
        {"empty composite", R"({"root": {"task": "Selector", "children": [{"task": "Parallel"}]}})",
         "node Selector/Parallel[0]: composite 'Parallel' has no children"},
        {"decorator with two children",
         R"({"root": {"task": "Inverter", "children": [{"task": "Scripted"}, {"task": "Scripted"}]}})",
         "decorator 'Inverter' needs exactly one child"},
        {"1e400", R"({"root": {"task": "Wait", "Seconds": 1e400}})", "test.json"},
        {"too large a number", R"({"root": {"task": "Wait", "Seconds": 1e30}})",
         "node Wait: field 'Seconds' must be a finite number"},
        {"deep nesting", Deep(10000), "nesting deeper than 64 levels"},
        {"unknown field", R"({"root": {"task": "Wait", "Secs": 1}})", "task 'Wait' has no field 'Secs'"},
        {"abort on a leaf", R"({"root": {"task": "Wait", "abort": "self"}})",
         "only composites take \"abort\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading the text and checking the tree are both inside the try: whichever of them
        // refuses the file, it must do so with a DataError. Any other exception leaves the block
        // and fails the test.
        try {
            BehaviorTreeAsset::Parse(ParseJson(c.text, "test.json"), "test.json", registry);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vg
