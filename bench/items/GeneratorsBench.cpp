// Frame cost of a yard with 40 resource generators over ten minutes of game time, headless: once
// every generator holds its cap of uncollected items the number of dropped items stops growing,
// and so should the cost of a frame. Measured after 0, 1 and 10 minutes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/items/dropped/DroppedItem.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/scenes/ShopYardScene.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

constexpr int Generators = 40;
constexpr int FramesPerMinute = 60 * 60;

void BM_FortyGeneratorsFrame(benchmark::State& state) {
    SettingsStoreMemory store;
    RendererNull renderer;
    {
        Engine engine;
        GameSession session(engine, test::SessionOver(store));
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        TemplatePtr player = scenes::MakePlayerTemplate();
        scenes::ShopYardOptions options;
        // BedWars-like iron: one a second, at most eight lying per generator, in an 8 x 5 field.
        options.generators.clear();
        for (int i = 0; i < Generators; ++i)
            options.generators.push_back(Vector3(-14.5f + 4.0f * static_cast<float>(i % 8), 2.5f,
                                                 -20.5f + 4.0f * static_cast<float>(i / 8)));
        options.interval = 1;
        options.capacity = 8;
        engine.Scenes().Register("Yard",
                                 [&](Scene& scene) { scenes::BuildShopYardScene(scene, *player, options); });
        engine.Scenes().LoadScene("Yard");
        engine.RunFrames(static_cast<int>(state.range(0)) * FramesPerMinute);

        for (auto _ : state)
            engine.RunFrame();
        state.counters["dropped_items"] =
            static_cast<double>(engine.GetScene().FindObjectsOfType<DroppedItem>().size());
        state.counters["game_minutes"] = static_cast<double>(state.range(0));
    }
}
BENCHMARK(BM_FortyGeneratorsFrame)->Arg(0)->Arg(1)->Arg(10)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
