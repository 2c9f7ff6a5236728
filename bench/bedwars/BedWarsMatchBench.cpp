// A whole BedWars match headless: ten minutes of game time (36,000 frames of 1/60 s) with the
// player idle at home and the three bots playing. The goal is at most 2 s of wall time for the
// match, 0.055 ms a frame; the composition of the scene is measured apart.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/dropped/DroppedItem.h"
#include "scenes/BedWarsScene.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/GameSession.h"

namespace vg {
namespace {

constexpr int MatchFrames = 36'000;

void BM_BedWarsTenMinuteMatch(benchmark::State& state) {
    SettingsStoreMemory store;
    RendererNull renderer;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            engine.Context().renderer = &renderer;
            engine.AddSystem(&renderer);
            GameSessionOptions options;
            options.store = &store;
            GameSession session(engine, options);
            engine.Scenes().LoadScene(scenes::BedWarsScene);
            engine.RunFrames(2);
            state.ResumeTiming();
            engine.RunFrames(MatchFrames);
            state.PauseTiming();
            state.counters["dropped_items"] =
                static_cast<double>(engine.GetScene().FindObjectsOfType<DroppedItem>().size());
            engine.GetScene().Clear();
        }
        state.ResumeTiming();
    }
    state.counters["ms_per_frame"] =
        benchmark::Counter(static_cast<double>(MatchFrames) * 1e-3,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BedWarsTenMinuteMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BedWarsComposition(benchmark::State& state) {
    SettingsStoreMemory store;
    RendererNull renderer;
    Engine engine;
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);
    GameSessionOptions options;
    options.store = &store;
    GameSession session(engine, options);
    for (auto _ : state) {
        engine.Scenes().LoadScene(scenes::BedWarsScene);
        engine.RunFrames(2);
    }
}
BENCHMARK(BM_BedWarsComposition)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg
