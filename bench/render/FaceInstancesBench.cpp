// What a changed block batch costs the renderer on the CPU: turning cube matrices and face masks
// into face records, before the upload.
#include <benchmark/benchmark.h>

#include "engine/render/FaceInstances.h"

namespace vg {
namespace {

InstanceBatch Terrain(int side, bool masked) {
    InstanceBatch b;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z)
            for (int y = 0; y < 4; ++y) {
                b.matrices.push_back(Matrix4x4::Translate({x + 0.5f, y + 0.5f, z + 0.5f}));
                // A slab shows its top, and its sides only along the rim.
                uint8_t mask = y == 3 ? 0x04 : 0;
                if (x == 0)
                    mask |= 0x02;
                if (x == side - 1)
                    mask |= 0x01;
                if (z == 0)
                    mask |= 0x20;
                if (z == side - 1)
                    mask |= 0x10;
                if (masked)
                    b.faceMasks.push_back(mask);
            }
    return b;
}

void BM_BuildFaces(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const InstanceBatch batch = Terrain(side, state.range(1) != 0);
    std::vector<FaceInstance> out;
    for (auto _ : state) {
        out.clear();
        FaceInstances::Build(batch, FaceLook{4, true}, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(batch.matrices.size()));
    state.counters["blocks"] = static_cast<double>(batch.matrices.size());
    state.counters["faces"] = static_cast<double>(out.size());
}
// About 10,000, 50,000 and 100,000 blocks, with and without masks.
BENCHMARK(BM_BuildFaces)->ArgsProduct({{50, 112, 158}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg
