// What gathering a blast's particle cubes into the frame's one mesh costs: a dynamite's smoke and
// sparks and the chips of the 180 blocks it breaks, some two thousand cubes, most far enough to be
// drawn as points.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ParticleCubeMesh.h"
#include "engine/render/RenderRegistry.h"

namespace vg {
namespace {

void BM_BuildParticleCubeMesh(benchmark::State& state) {
    const int bursts = static_cast<int>(state.range(0));
    Random random(3);
    RenderRegistry registry;  // before the lists, which leave it as they go
    std::vector<CubeParticles> lists(static_cast<size_t>(bursts));
    for (CubeParticles& list : lists) {
        const Vector3 block{random.Range(-3.0f, 3.0f), random.Range(-2.0f, 2.0f), random.Range(6.0f, 12.0f)};
        for (int i = 0; i < 10; ++i)
            list.cubes.push_back({block + random.InsideUnitSphere(), 0.09f * random.Range(0.7f, 1.3f),
                                  Color::FromRgb(120, 90, 60)});
        registry.Add(&list);
    }
    ParticleCubeMesh mesh(*MeshLibrary().Find("cube"));
    const Matrix4x4 view = Camera::ViewMatrix(Vector3{}, Quaternion::Identity());
    const Matrix4x4 projection =
        Camera::PerspectiveMatrix(Camera::DefaultFieldOfView, 16.0f / 9.0f, 0.1f, 500.0f);
    const float pixelsPerUnit = projection(1, 1) * 360.0f;
    for (auto _ : state) {
        mesh.Build(registry, projection * view, Vector3{}, pixelsPerUnit);
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
    state.counters["cubes"] = static_cast<double>(mesh.Shown());
    state.counters["vertices"] = static_cast<double>(mesh.Vertices().size());
}
BENCHMARK(BM_BuildParticleCubeMesh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vg
