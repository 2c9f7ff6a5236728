/*
 * Checks that composition roots are composed in the order they are listed, that an exception ends
 * the walk, and that loop groups pass calls on in order. The test roots depend on each other: the
 * consumer needs a value that the producer makes in its Compose, so a wrong order shows up as an
 * exception. Roots and order are created inside one scene batch, and the walk has run by the time
 * EndBatch returns. The loop groups need no engine and are called directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/frame/components/FloatRange.h"
#include "game/frame/composition/CompositionOrder.h"
#include "game/frame/composition/GameFixedLoopGroup.h"
#include "game/frame/composition/GameLoopGroup.h"

namespace vg {
namespace {

// Collects what the roots did, in order. Roots hold it by reference and write to it only in
// Compose, so it may be destroyed before the engine that owns them.
struct Journal {
    std::vector<std::string> lines;
};

class Producer final : public CompositeRoot {
public:
    explicit Producer(Journal& j) : _journal(j) {}
    void Compose() override {
        _journal.lines.push_back("compose producer");
        product = 42;
    }
    // Zero means not composed yet; the consumer relies on that.
    int product = 0;

private:
    Journal& _journal;
};

class Consumer final : public CompositeRoot {
public:
    Consumer(Journal& j, Producer& p) : _journal(j), _producer(p) {}
    void Compose() override {
        // The check comes before any write, so a failed Compose leaves neither a value in seen nor
        // a line in the journal.
        if (_producer.product == 0)
            throw InvalidOperationException("Need initialize");
        seen = _producer.product;
        _journal.lines.push_back("compose consumer");
    }
    int seen = 0;

private:
    Journal& _journal;
    Producer& _producer;
};

// Depends on nothing, so it fails wherever it stands in the order.
class Failing final : public CompositeRoot {
public:
    void Compose() override { throw InvalidOperationException("Already initialize"); }
};

// Plain pointers to components that belong to the scene; they are valid as long as the scene keeps
// the object.
struct Roots {
    Producer* producer;
    Consumer* consumer;
};

// The producer is added first because the consumer is constructed with a reference to it. This is
// creation order only; the order of composing comes from the list given to CompositionOrder.
Roots MakeRoots(Scene& scene, Journal& journal) {
    GameObject* go = scene.CreateGameObject("roots");
    Roots r;
    r.producer = go->AddComponent<Producer>(journal);
    r.consumer = go->AddComponent<Consumer>(journal, *r.producer);
    return r;
}

TEST(CompositionOrderTest, ComposesInListOrderAndEnablesEachRootAfterItsCompose) {
    Engine engine;
    Journal journal;
    Scene& scene = engine.GetScene();
    // Batching lets the roots and their order all exist before any of them is started.
    scene.BeginBatch();
    Roots r = MakeRoots(scene, journal);
    scene.CreateGameObject("order")->AddComponent<CompositionOrder>(
        std::vector<Ref<CompositeRoot>>{r.producer, r.consumer});
    scene.EndBatch();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"compose producer", "compose consumer"}));
    // 42 can only come from a producer that was composed first.
    EXPECT_EQ(r.consumer->seen, 42);
    EXPECT_TRUE(r.producer->Enabled());
    EXPECT_TRUE(r.consumer->Enabled());
}

TEST(CompositionOrderTest, AFailingComposeStopsTheWalkAndIsLogged) {
    Engine engine;
    Journal journal;
    LogCapture log;
    // The error is expected, so it is kept out of the test output. The setting is global and is
    // switched on again after the batch; the capture still records the message.
    Log::SetEcho(false);
    Scene& scene = engine.GetScene();
    scene.BeginBatch();
    Roots r = MakeRoots(scene, journal);
    // Created now but listed only in the second order below, so it plays no part in the first
    // walk.
    auto* failing = scene.CreateGameObject("bad")->AddComponent<Failing>();
    // Reversed order: the consumer reads nothing yet and fails, so the producer is never reached.
    scene.CreateGameObject("order")->AddComponent<CompositionOrder>(
        std::vector<Ref<CompositeRoot>>{r.consumer, r.producer});
    GameObject* second = scene.CreateGameObject("order2");
    scene.EndBatch();
    Log::SetEcho(true);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(r.consumer->Enabled());
    EXPECT_FALSE(r.producer->Enabled());
    // The exception does not leave EndBatch; its message reaches the log as an error.
    EXPECT_TRUE(log.Contains("Need initialize", LogLevel::Error));

    // Earlier roots stay enabled when a later one fails.
    Journal j2;
    scene.BeginBatch();
    Roots r2 = MakeRoots(scene, j2);
    // The producer has set its product by now, so the consumer could compose. It stays disabled
    // only because the walk ended at the root before it.
    second->AddComponent<CompositionOrder>(
        std::vector<Ref<CompositeRoot>>{r2.producer, failing, r2.consumer});
    scene.EndBatch();
    EXPECT_TRUE(r2.producer->Enabled());
    EXPECT_FALSE(failing->Enabled());
    EXPECT_FALSE(r2.consumer->Enabled());
}

TEST(CompositionOrderTest, AnEmptyOrderComposesNothing) {
    Engine engine;
    Journal journal;
    LogCapture log;
    Scene& scene = engine.GetScene();
    scene.BeginBatch();
    Roots unlisted = MakeRoots(scene, journal);
    scene.CreateGameObject("order")->AddComponent<CompositionOrder>();
    scene.EndBatch();
    // A few frames give a late Compose the chance to show itself.
    engine.RunFrames(3);
    // Roots nobody listed are never composed and stay disabled, and the empty walk fails nothing.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(unlisted.producer->Enabled());
    EXPECT_FALSE(unlisted.consumer->Enabled());
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

// Notes who was called and with what delta. A fixed update has no delta, so -1 marks it and keeps
// the two kinds of call apart.
struct Recorder : IGameLoop, IGameFixedLoop {
    Recorder(std::vector<std::pair<int, float>>& calls, int id) : calls(calls), id(id) {}
    void Update(float dt) override { calls.emplace_back(id, dt); }
    void FixedUpdate() override { calls.emplace_back(id, -1.0f); }
    std::vector<std::pair<int, float>>& calls;
    int id;
};

TEST(GameLoopGroupTest, CallsElementsInIndexOrderWithTheSameDelta) {
    std::vector<std::pair<int, float>> calls;
    Recorder a(calls, 0), b(calls, 1), c(calls, 2);
    // The group gets bare addresses of objects on the stack, so they must outlive its calls.
    GameLoopGroup group({&a, &b, &c});
    group.Update(0.25f);
    EXPECT_EQ(calls, (std::vector<std::pair<int, float>>{{0, 0.25f}, {1, 0.25f}, {2, 0.25f}}));
    calls.clear();
    // Listed as c, then a, to show that the position in the list decides the order and not the id.
    GameFixedLoopGroup fixed({&c, &a});
    fixed.FixedUpdate();
    EXPECT_EQ(calls, (std::vector<std::pair<int, float>>{{2, -1.0f}, {0, -1.0f}}));
    GameLoopGroup withHole({&a, nullptr});
    // The constructor accepts the null entry; the error comes when Update reaches it.
    EXPECT_THROW(withHole.Update(0.1f), NullReferenceException);
}

TEST(FloatRangeTest, KeepsItsLimitsUnchecked) {
    // A minimum above the maximum is stored as given, neither swapped nor refused, so callers must
    // not assume that Min is below Max.
    FloatRange r(80, -70);
    EXPECT_EQ(r.Min(), 80);
    EXPECT_EQ(r.Max(), -70);
}

}  // namespace
}  // namespace vg
