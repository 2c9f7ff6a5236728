// Physics costs in a small and a large world of static unit blocks: queries should cost what they
// cross, and a step what the bodies touch, whatever the number of blocks.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vg {
namespace {

// A floor of blocks one cell thick at y = 0, spanning x 0..width-1 and z 0..depth-1, with a pillar of
// ten blocks on its far corner so the world is more than one layer tall. Rays and sweeps run over the
// strip x 0..100, z 0..10, which both worlds have.
struct World {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<BoxCollider*> blocks;
    World(int width, int depth) {
        Scene& scene = engine->GetScene();
        blocks.reserve(static_cast<size_t>(width * depth));
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z) {
                GameObject* go = scene.CreateGameObject("block");
                go->SetLayer(8);
                go->transform().SetPosition({x + 0.5f, 0.5f, z + 0.5f});
                blocks.push_back(go->AddComponent<BoxCollider>());
            }
        for (int y = 1; y <= 10; ++y) {
            GameObject* go = scene.CreateGameObject("pillar");
            go->SetLayer(8);
            go->transform().SetPosition({width - 0.5f, y + 0.5f, depth - 0.5f});
            go->AddComponent<BoxCollider>();
        }
        RaycastHit hit;
        engine->Physics().Raycast({0, 10, 0}, {0, -1, 0}, 1, hit);  // indexes everything
    }
    PhysicsWorld& Physics() { return engine->Physics(); }
};

World& Small() {
    static World world(100, 10);  // 1,010 blocks
    return world;
}
World& Large() {
    static World world(500, 500);  // 250,010 blocks
    return world;
}
World& Of(const benchmark::State& state) {
    return state.range(0) == 0 ? Small() : Large();
}
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->ArgNames({"large"});
}

float Row(int64_t i) {
    return 0.5f + static_cast<float>(i % 10);
}

// 100 units just above the floor, meeting nothing: crosses 100 cells of occupied chunks.
void BM_RaycastAcross(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.Raycast({0.2f, 1.5f, Row(i++)}, {1, 0, 0}, 100, hit));
}
BENCHMARK(BM_RaycastAcross)->Apply(Sizes);

// 100 units falling slowly towards the floor: meets it near the far end.
void BM_RaycastSlant(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.Raycast({0.2f, 20.0f, Row(i++)}, Vector3{1, -0.2f, 0}, 100, hit));
}
BENCHMARK(BM_RaycastSlant)->Apply(Sizes);

// Straight down onto the floor from 50 units up.
void BM_RaycastDown(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state) {
        float x = 0.5f + static_cast<float>(i % 97);
        benchmark::DoNotOptimize(physics.Raycast({x, 50.0f, Row(i++)}, {0, -1, 0}, 100, hit));
    }
}
BENCHMARK(BM_RaycastDown)->Apply(Sizes);

// A character-sized box slid 100 units along the floor it stands on.
void BM_BoxCastAlongFloor(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            physics.BoxCast({0.4f, 1.9f, Row(i++)}, {0.3f, 0.9f, 0.3f}, {1, 0, 0}, 100, hit));
}
BENCHMARK(BM_BoxCastAlongFloor)->Apply(Sizes);

// The same box dropped onto the floor from 20 units up.
void BM_BoxCastDown(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state) {
        float x = 0.5f + static_cast<float>(i % 97);
        benchmark::DoNotOptimize(
            physics.BoxCast({x, 20, Row(i++)}, {0.3f, 0.9f, 0.3f}, {0, -1, 0}, 100, hit));
    }
}
BENCHMARK(BM_BoxCastDown)->Apply(Sizes);

// Radius 2 on the floor (about 16 blocks), into a buffer of 64.
void BM_OverlapSphere(benchmark::State& state) {
    PhysicsWorld& physics = Of(state).Physics();
    std::array<Collider*, 64> buffer{};
    int64_t i = 0;
    for (auto _ : state) {
        float x = 2.5f + static_cast<float>(i % 90);
        benchmark::DoNotOptimize(physics.OverlapSphere({x, 1, Row(i++)}, 2, buffer));
    }
}
BENCHMARK(BM_OverlapSphere)->Apply(Sizes);

// A block leaving the world and coming back (breaking and placing), then a query that re-indexes it.
void BM_BlockRemoveAndAdd(benchmark::State& state) {
    World& world = Of(state);
    RaycastHit hit;
    int64_t i = 0;
    for (auto _ : state) {
        BoxCollider* block = world.blocks[static_cast<size_t>(i++ % 1000)];
        block->SetEnabled(false);
        block->SetEnabled(true);
        benchmark::DoNotOptimize(world.Physics().Raycast({0, 10, 0}, {0, -1, 0}, 1, hit));
    }
}
BENCHMARK(BM_BlockRemoveAndAdd)->Apply(Sizes);

// 500 characters walking on the large world, each turning now and then; one fixed step.
void BM_StepWith500Bodies(benchmark::State& state) {
    World& world = Large();
    Scene& scene = world.engine->GetScene();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = scene.CreateGameObject("walker");
        go->SetLayer(9);
        go->transform().SetPosition({10.3f + (i % 25) * 19.0f, 1.9f, 10.7f + (i / 25) * 23.0f});
        go->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        bodies.push_back(body);
    }
    PhysicsWorld& physics = world.Physics();
    int64_t step = 0;
    for (auto _ : state) {
        float turn = (step++ / 50) % 2 == 0 ? 1.0f : -1.0f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            Rigidbody* b = bodies[i];
            b->SetVelocity({turn * 4.0f, b->Velocity().y, (i % 2 == 0 ? 3.0f : -3.0f) * turn});
        }
        physics.PhysicsStep(0.02f);
    }
    for (Rigidbody* b : bodies)
        scene.DestroyImmediate(&b->gameObject());
}
BENCHMARK(BM_StepWith500Bodies)->Unit(benchmark::kMicrosecond);

// Dropped items as they pile up at a generator: small bodies resting on the floor, either all in one
// cell or one to a cell. A crowd should cost about what the same number spread out costs. With a
// walker, a character keeps walking up and down a row of its own beside them, so the step cannot
// pass over a world entirely at rest: the items' own cost shows.
void StepItems(benchmark::State& state, bool crowded, bool walker) {
    // One row and column wider than the items, so that none lands in the world's column of blocks.
    static World world(101, 101);
    Scene& scene = world.engine->GetScene();
    const int count = static_cast<int>(state.range(0));
    std::vector<Rigidbody*> bodies;
    bodies.reserve(static_cast<size_t>(count) + 1);
    Random random(11);
    for (int i = 0; i < count; ++i) {
        GameObject* go = scene.CreateGameObject("item");
        go->SetLayer(10);
        Vector3 at = crowded ? Vector3{10 + random.Range(0.125f, 0.875f), random.Range(1.2f, 1.9f),
                                       10 + random.Range(0.125f, 0.875f)}
                             : Vector3{(i % 100) + 0.5f, 1.5f, (i / 100) % 100 + 0.5f};
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({0.25f, 0.25f, 0.25f});
        bodies.push_back(go->AddComponent<Rigidbody>());
    }
    Rigidbody* walking = nullptr;
    if (walker) {
        GameObject* go = scene.CreateGameObject("walker");
        go->SetLayer(9);
        go->transform().SetPosition({10.5f, 1.9f, 100.5f});
        go->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        walking = go->AddComponent<Rigidbody>();
        walking->SetFreezeRotation(true);
        bodies.push_back(walking);
    }
    PhysicsWorld& physics = world.Physics();
    for (int i = 0; i < 50; ++i)  // fallen and settled
        physics.PhysicsStep(0.02f);
    int64_t step = 0;
    for (auto _ : state) {
        if (walking)
            walking->SetVelocity({(step++ / 100) % 2 == 0 ? 4.0f : -4.0f, walking->Velocity().y, 0});
        physics.PhysicsStep(0.02f);
    }
    state.counters["bodies"] = static_cast<double>(count);
    state.counters["asleep"] = static_cast<double>(physics.SleepingCount());
    for (Rigidbody* b : bodies)
        scene.DestroyImmediate(&b->gameObject());
}
void BM_StepItemsInOneCell(benchmark::State& state) {
    StepItems(state, true, false);
}
void BM_StepItemsSpreadOut(benchmark::State& state) {
    StepItems(state, false, false);
}
void BM_StepItemsSpreadOutWithAWalker(benchmark::State& state) {
    StepItems(state, false, true);
}
BENCHMARK(BM_StepItemsInOneCell)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepItemsSpreadOut)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepItemsSpreadOutWithAWalker)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
