// Reading a level with a long list of checkpoints: the game's parse (which refuses repeated keys)
// against a plain parse of the same text, at 25,000 and 100,000 entries. Both should grow with the
// length of the text, and the game's stay within a few times the plain one.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/JsonFile.h"

namespace vg {
namespace {

std::string LevelWithCheckpoints(int count) {
    std::string text = R"({"spawn": [0, 2, 0], "boxes": [], "checkpoints": [)";
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ',';
        text += R"({"at": [)" + std::to_string(i % 4000) + R"(, 3, )" + std::to_string(i / 4000) +
                R"(], "cameraRotate": [0, 90, 0]})";
    }
    return text + "]}";
}

void BM_GameParse(benchmark::State& state) {
    std::string text = LevelWithCheckpoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson(text, "levels/long.json"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GameParse)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainParse(benchmark::State& state) {
    std::string text = LevelWithCheckpoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainParse)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vg
