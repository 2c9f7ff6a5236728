// A frame of the headless Sandbox with sixteen bots fighting (eight friendly against eight
// aggressive, spawned in two lines facing each other), against the same Sandbox without bots.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/null/RendererNull.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "game/bots/SandboxBotRoot.h"
#include "game/bots/SandboxBotRouter.h"
#include "game/frame/settings/SaveFacade.h"
#include "game/items/IItem.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/SceneBlocks.h"
#include "scenes/GameSession.h"

namespace vg {
namespace {

// Loads the Sandbox headless, spawns the requested number of bots through the scene's router, runs
// 60 frames and then times whole engine frames. With zero bots the same path is taken, so the
// difference between the two results is what the bots cost. The store and renderer sit outside the
// inner block because the session and engine are given pointers to them and must be destroyed
// first.
void BM_SandboxFrameWithBots(benchmark::State& state) {
    SettingsStoreMemory store;
    RendererNull renderer;
    {
        Engine engine;
        // Seeded before the session and scene exist, so their draws from this generator start from
        // the same state in each run.
        engine.GetRandom().Seed(3);
        engine.Context().renderer = &renderer;
        engine.AddSystem(&renderer);
        GameSessionOptions options;
        options.store = &store;
        GameSession session(engine, options);
        engine.Scenes().LoadScene("Sandbox");
        engine.RunFrames(2);
        Scene& scene = engine.GetScene();
        SandboxBotRouter* router = scene.FindObjectOfType<SandboxBotRoot>()->Router();
        const ItemsList& items = scene.FindObjectOfType<scenes::SceneItems>()->Items();
        const IItem* friendly = nullptr;
        const IItem* aggressive = nullptr;
        items.TryGetItemById("bot_friendly", friendly);
        items.TryGetItemById("bot_aggressive", aggressive);
        const IBotSpawn* sides[] = {dynamic_cast<const IBotSpawn*>(friendly),
                                    dynamic_cast<const IBotSpawn*>(aggressive)};
        // Even i is friendly at z -24, odd i aggressive at z -16, and each pair shares an x: 0 and
        // 1 at -20, 14 and 15 at -6.
        for (int i = 0; i < state.range(0); ++i)
            router->TrySpawn(*sides[i % 2], Vector3(-20.0f + 2.0f * static_cast<float>(i / 2), 1.5f,
                                                    i % 2 == 0 ? -24.0f : -16.0f));
        engine.RunFrames(60);  // they have seen each other and set off
        for (auto _ : state)
            engine.RunFrame();
        state.counters["bots"] = static_cast<double>(router->Bots().size());
    }
}
// The iteration count is fixed because a fight changes as frames pass: both runs time the same
// stretch of 600.
BENCHMARK(BM_SandboxFrameWithBots)->Arg(0)->Arg(16)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg
