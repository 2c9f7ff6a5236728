// Cost of one block change in small and large worlds: placing and breaking a block through the
// blocks communication, with the view's reconcile, the collider objects made and destroyed and the
// frame's draws. The per-change cost should not grow with the world.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/null/RendererNull.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridBlockDrawRule.h"
#include "game/items/ItemKinds.h"

namespace vg {
namespace {

struct NoHealthView final : IBlockHealthView {
    void Render(int, int, Vector3Int, Vector3) override {}
    void Disable() override {}
};

// A slab of stone and dirt ten cells deep, `count` cells in all.
class World {
public:
    explicit World(int count) {
        engine.Context().renderer = &renderer;
        for (const char* id : {"stone", "dirt", "glass"}) {
            auto item = std::make_unique<BlockItem>();
            item->SetId(id);
            item->SetHealth(10);
            item->SetMaterial(std::string("block/") + id);
            item->SetBlockTemplate(MakeBlockTemplate(id, item.get(), {1, 1, 1}));
            assets.push_back(std::move(item));
        }
        list = ItemsList({assets[0].get(), assets[1].get(), assets[2].get()});
        list.Initialize();
        area = engine.GetScene().CreateGameObject("Area")->AddComponent<BoxGridAvailableArea>(
            Vector3Int{100000, 100000, 100000});
        grid = std::make_unique<BlockGrid>(area);
        view = std::make_unique<GridView>(engine.GetScene(), list, rule);
        blocks = std::make_unique<BlocksCommunication>(*grid, *view, health, false);

        height = 10;
        side = 1;
        while (side * side * height < count)
            ++side;
        int placed = 0;
        for (int x = 0; x < side && placed < count; ++x)
            for (int z = 0; z < side && placed < count; ++z)
                for (int y = 0; y < height && placed < count; ++y, ++placed)
                    grid->Add((x + y + z) % 3 ? "stone" : "dirt", 10, {x, y, z}, {1, 1, 1}, nullptr, false,
                              nullptr, false, false);
        grid->Visualize(*view);
        EndOfChange();
        stone = assets[0]->BlockTemplate()->Inspect<Block>();
    }

    // What the frame does for the objects a change made or destroyed.
    void EndOfChange() {
        engine.GetScene().RunStarts();
        engine.GetScene().FlushDestroyed();
    }

    Engine engine;
    RendererNull renderer;
    std::vector<std::unique_ptr<BlockItem>> assets;
    ItemsList list;
    GridBlockDrawRule rule;
    BoxGridAvailableArea* area;
    std::unique_ptr<BlockGrid> grid;
    std::unique_ptr<GridView> view;
    NoHealthView health;
    std::unique_ptr<BlocksCommunication> blocks;
    const Block* stone = nullptr;
    int side = 0, height = 0;
};

// Places a block on top of the slab and breaks it again; the destroyed collider goes at once.
void BM_PlaceAndBreakOnTop(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    Random random(7);
    for (auto _ : state) {
        Vector3 top{static_cast<float>(random.Range(0, world.side)) + 0.5f, world.height + 0.5f,
                    static_cast<float>(random.Range(0, world.side)) + 0.5f};
        bool placed =
            world.blocks->TryPlace(*world.stone, top, "glass", 10, false, nullptr, nullptr, false, false);
        world.blocks->ApplyDamage(top, 10);
        world.EndOfChange();
        benchmark::DoNotOptimize(placed);
    }
    state.counters["blocks"] = static_cast<double>(world.grid->CellCount());
}

// Breaks a block anywhere in the slab and puts it back: neighbours' faces change, the collider group
// it sits in is full.
void BM_BreakAndRestoreInside(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    Random random(11);
    for (auto _ : state) {
        Vector3 cell{static_cast<float>(random.Range(0, world.side)) + 0.5f,
                     static_cast<float>(random.Range(0, world.height)) + 0.5f,
                     static_cast<float>(random.Range(0, world.side)) + 0.5f};
        if (!world.blocks->HasBlockIn(cell))
            continue;
        world.blocks->ApplyDamage(cell, 10);
        world.blocks->TryPlace(*world.stone, cell, "stone", 10, false, nullptr, nullptr, false, false);
        world.EndOfChange();
    }
    state.counters["blocks"] = static_cast<double>(world.grid->CellCount());
}

// One block placed and broken again, each followed by the frame's view update: the chunk meshes it
// touched are rebuilt and uploaded (to the recording renderer, which keeps a copy as a GPU would).
// Flat in the world's size: only the chunk of the cell, and a neighbour across a border, rebuild.
void BM_ChangeRebuildAndUpload(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    world.view->Update(0);
    world.renderer.Draw();
    Random random(5);
    const long before = world.renderer.Uploads();
    for (auto _ : state) {
        Vector3 top{static_cast<float>(random.Range(0, world.side)) + 0.5f, world.height + 0.5f,
                    static_cast<float>(random.Range(0, world.side)) + 0.5f};
        world.blocks->TryPlace(*world.stone, top, "glass", 10, false, nullptr, nullptr, false, false);
        world.view->Update(0);
        world.blocks->ApplyDamage(top, 10);
        world.view->Update(0);
        world.renderer.Draw();
        world.EndOfChange();
    }
    state.counters["blocks"] = static_cast<double>(world.grid->CellCount());
    state.counters["uploads/change"] =
        static_cast<double>(world.renderer.Uploads() - before) / static_cast<double>(2 * state.iterations());
}

// One frame's draws: one chunk mesh per chunk in the world.
void BM_DrawFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.view->Update(0);
        world.renderer.Draw();
    }
    state.counters["draws"] = world.renderer.DrawCallsLastFrame();
}

BENCHMARK(BM_PlaceAndBreakOnTop)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BreakAndRestoreInside)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeRebuildAndUpload)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
