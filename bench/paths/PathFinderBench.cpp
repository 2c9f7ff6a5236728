// Path finder speed on a 256 x 64 x 256 world: nodes expanded per second by one search thread,
// and the cost of a 100-block path, searched alone and as a full request (snapshot, search,
// delivery) over a world that copies cells and over one that shares its chunks, as the grid does.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <unordered_set>

#include "engine/services/paths/VoxelChunks.h"
#include "engine/services/paths/VoxelPathFinder.h"
#include "engine/services/paths/VoxelSearch.h"

namespace vg {
namespace {

constexpr int Width = 256, Height = 64, Depth = 256;

// A floor at y = 0; two-high walls across the world every 16 cells, each open at alternate ends,
// so a search from one corner to the other winds through all of them; one-block steps scattered
// in between.
template <typename SetSolid>
void LayOut(SetSolid&& set) {
    for (int x = 0; x < Width; ++x)
        for (int z = 0; z < Depth; ++z)
            set(Vector3Int(x, 0, z));
    for (int wall = 1; wall * 16 < Width; ++wall) {
        int x = wall * 16;
        bool openNear = wall % 2 == 0;
        for (int z = 0; z < Depth; ++z)
            if (openNear ? z >= 4 : z < Depth - 4)
                for (int y = 1; y <= 2; ++y)
                    set(Vector3Int(x, y, z));
    }
    for (int x = 3; x < Width; x += 7)
        for (int z = 5; z < Depth; z += 11)
            if (x % 16 != 0)
                set(Vector3Int(x, 1, z));
}

struct SparseWorld final : IVoxelWorld {
    std::unordered_set<Vector3Int> solid;
    bool IsSolid(Vector3Int c) const override { return solid.count(c) != 0; }
    void ForEachSolidIn(Vector3Int min, Vector3Int max,
                        const std::function<void(Vector3Int)>& visit) const override {
        for (Vector3Int c : solid)
            if (c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x <= max.x && c.y <= max.y && c.z <= max.z)
                visit(c);
    }
};

struct ChunkedWorld final : IVoxelWorld {
    VoxelChunks chunks;
    bool IsSolid(Vector3Int c) const override { return chunks.IsSolid(c); }
    VoxelSnapshot Snapshot(Vector3Int min, Vector3Int max) const override {
        return chunks.Snapshot(min, max);
    }
};

const VoxelSnapshot& Snapshot() {
    static const VoxelSnapshot snapshot = [] {
        VoxelSnapshot s({0, -1, 0}, {Width - 1, Height - 1, Depth - 1});
        LayOut([&](Vector3Int c) { s.SetSolid(c, true); });
        return s;
    }();
    return snapshot;
}

void BM_ExpandedNodesPerSecond(benchmark::State& state) {
    const VoxelSnapshot& world = Snapshot();
    VoxelSearch search;
    int64_t expanded = 0;
    for (auto _ : state) {
        VoxelSearchResult result = search.Find(world, {1, 1, 1}, {Width - 2, 1, Depth - 2}, 100000000);
        if (result.outcome != VoxelSearchOutcome::Found)
            state.SkipWithError("no path across the world");
        expanded += result.expanded;
        benchmark::DoNotOptimize(result.cost);
    }
    state.SetItemsProcessed(expanded);
    state.counters["nodes"] = static_cast<double>(expanded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExpandedNodesPerSecond)->Unit(benchmark::kMillisecond);

// A hundred blocks along z between two walls, over the steps in the way.
void BM_HundredBlockSearch(benchmark::State& state) {
    const VoxelSnapshot& world = Snapshot();
    VoxelSearch search;
    for (auto _ : state) {
        VoxelSearchResult result = search.Find(world, {24, 1, 20}, {24, 1, 120}, 1000000);
        if (result.outcome != VoxelSearchOutcome::Found)
            state.SkipWithError("no path");
        state.counters["nodes"] = result.expanded;
        state.counters["cells"] = static_cast<double>(result.cells.size());
        benchmark::DoNotOptimize(result.cost);
    }
}
BENCHMARK(BM_HundredBlockSearch)->Unit(benchmark::kMicrosecond);

template <typename World>
void BM_HundredBlockRequest(benchmark::State& state) {
    World world;
    if constexpr (std::is_same_v<World, SparseWorld>)
        LayOut([&](Vector3Int c) { world.solid.insert(c); });
    else
        LayOut([&](Vector3Int c) { world.chunks.SetSolid(c, true); });
    VoxelPathSettings settings;
    settings.maxExpandedNodes = 1000000;
    VoxelPathFinder finder(settings);
    for (auto _ : state) {
        auto path = finder.StartPath(world, {24.5f, 1, 20.5f}, {24.5f, 1, 120.5f});
        finder.Deliver();
        if (path->State() != PathState::Complete)
            state.SkipWithError("no path");
    }
}
BENCHMARK(BM_HundredBlockRequest<SparseWorld>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredBlockRequest<ChunkedWorld>)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
