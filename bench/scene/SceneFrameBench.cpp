// What a block world costs to hold and to leave, and what a headless frame of each playable scene
// costs: leaving should be linear in the blocks held, and a frame should not pay for the interface
// or the number of objects when nothing changed.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>
#include <memory>
#include <string>

#include "app/RenderBenchScene.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridView.h"
#include "scenes/CourseScenes.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/GameChecksum.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

size_t DrawnCells(Scene& scene) {
    auto* root = scene.FindObjectOfType<BlocksRoot>();
    return root && root->View() ? root->View()->DrawnCellCount() : 0;
}

// Loading the rolling block world of the render benchmark, then leaving it as a scene load does.
void BM_LeaveBlockWorld(benchmark::State& state) {
    const long blocks = static_cast<long>(state.range(0));
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        engine.Scenes().Register("World",
                                 [&](Scene& scene) { scenes::BuildRenderBenchScene(scene, blocks); });
        engine.Scenes().LoadScene("World");
        cells = DrawnCells(engine.GetScene());
        state.ResumeTiming();
        engine.GetScene().ClearForLoad();
    }
    state.counters["blocks"] = static_cast<double>(cells);
}
BENCHMARK(BM_LeaveBlockWorld)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(400000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Heap held per drawn block once the world is built: the grid, its view and a collider object per block.
void BM_MemoryPerBlock(benchmark::State& state) {
    const long blocks = static_cast<long>(state.range(0));
    for (auto _ : state) {
        Engine engine;
        engine.Scenes().Register("World",
                                 [&](Scene& scene) { scenes::BuildRenderBenchScene(scene, blocks); });
        malloc_trim(0);
        const size_t before = HeapInUse();
        engine.Scenes().LoadScene("World");
        const size_t after = HeapInUse();
        const size_t cells = DrawnCells(engine.GetScene());
        state.counters["blocks"] = static_cast<double>(cells);
        state.counters["bytes_per_block"] =
            cells ? static_cast<double>(after - before) / static_cast<double>(cells) : 0.0;
        state.counters["MB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_MemoryPerBlock)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A playable scene in a headless engine: the null renderer, the game's services, settings in memory.
class Headless {
public:
    explicit Headless(const std::function<void(Scene&, GameServices&)>& build)
        : _session(engine, test::SessionOver(_store)) {
        engine.Context().renderer = &_renderer;
        engine.AddSystem(&_renderer);
        engine.Scenes().Register("Scene", [this, build](Scene& s) { build(s, _session.Services()); });
        engine.Scenes().LoadScene("Scene");
        engine.RunFrames(120);  // settled: starts run, the player stands on the ground
    }
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    Engine engine;

private:
    SettingsStoreMemory _store;
    RendererNull _renderer;
    GameSession _session;
};

void HeadlessFrames(benchmark::State& state, const std::function<void(Scene&, GameServices&)>& build) {
    Headless run(build);
    for (auto _ : state)
        run.engine.RunFrame();
    state.counters["objects"] = static_cast<double>(run.engine.GetScene().ObjectCount());
}
void BM_HeadlessFrameSandbox(benchmark::State& state) {
    HeadlessFrames(state, scenes::BuildSandboxScene);
}
void BM_HeadlessFrameObby(benchmark::State& state) {
    HeadlessFrames(state, scenes::BuildObbyScene);
}
void BM_HeadlessFrameOnlyUp(benchmark::State& state) {
    HeadlessFrames(state, scenes::BuildOnlyUpScene);
}
// The check a run records every second, over the Sandbox's whole grid: it runs between two frames.
void BM_GameChecksumSandbox(benchmark::State& state) {
    Headless run(scenes::BuildSandboxScene);
    for (auto _ : state)
        benchmark::DoNotOptimize(scenes::GameChecksum(run.engine.GetScene(), "Sandbox"));
    state.counters["blocks"] = static_cast<double>(DrawnCells(run.engine.GetScene()));
}
BENCHMARK(BM_GameChecksumSandbox)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_HeadlessFrameSandbox)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameObby)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameOnlyUp)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
