#include "app/RenderBench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/Backends.h"
#include "app/FrameClock.h"
#include "app/FrameTimeLog.h"
#include "app/RenderBenchScene.h"
#include "app/StatsToggle.h"
#include "backends/gl/RendererGl.h"
#include "backends/sdl/WindowSdl.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/services/Assets.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/GridView.h"
#include "game/content/GameRenderContent.h"

namespace vg::app {

namespace {

// CPU time of every thread of the process (the driver's rasteriser threads too), in seconds.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Measured {
    double fps = 0;
    // What a frame costs in CPU time over all threads: unlike frames per second it hardly moves when
    // other work shares the machine, which is what a software rasteriser's figures need.
    double cpuMsPerFrame = 0;
    // The main thread's share: a software driver shades vertices and bins triangles there, and its
    // rasteriser threads wait for that.
    double mainCpuMsPerFrame = 0;
};

// Frames per second over a stretch of frames at least `seconds` long, after a warm-up.
Measured MeasureFps(Engine& engine, IWindow& window, double seconds) {
    FrameClock clock;
    for (int i = 0; i < 20 && !window.CloseRequested(); ++i) {
        window.PollEvents();
        engine.RunFrame(clock.Tick());
    }
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    const double mainStart = FrameTimeLog::ThreadCpuMs();
    long frames = 0;
    double elapsed = 0;
    while ((elapsed < seconds || frames < 30) && !window.CloseRequested()) {
        window.PollEvents();
        engine.RunFrame(clock.Tick());
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Measured m;
    m.fps = elapsed > 0 ? static_cast<double>(frames) / elapsed : 0.0;
    m.cpuMsPerFrame =
        frames > 0 ? (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames) : 0.0;
    m.mainCpuMsPerFrame =
        frames > 0 ? (FrameTimeLog::ThreadCpuMs() - mainStart) / static_cast<double>(frames) : 0.0;
    return m;
}

}  // namespace

int RunRenderBench(const Options& options) {
    // Before the window opens: missing game data fails the run at once, naming where it looked.
    Log::Info("Game data from {0}", AssetsDir());
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = false;
    Engine engine(engineOptions);
    GameRenderContent::Register(engine.Content());
    WindowSdl window(WindowFor(options, false));
    window.SetStatsVisible(options.stats);
    // The window's input is played, so its queue is emptied every frame.
    engine.GetInput().AddFeed(&window.InputFeed());
    StatsToggle statsToggle(engine.GetInput(), window);
    engine.AddSystem(&statsToggle);
    RendererGl renderer(window, engine.GetScene());
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);
    engine.Scenes().Register(
        "RenderBench", [&](Scene& scene) { scenes::BuildRenderBenchScene(scene, options.benchRender); });
    engine.Scenes().LoadScene("RenderBench");
    auto* blocks = engine.GetScene().FindObjectOfType<BlocksRoot>();
    if (const auto& failure = engine.Scenes().LastFailure(); failure || !blocks || !blocks->View()) {
        std::fprintf(stderr, "voxelgard: scene 'RenderBench' failed to load: %s\n",
                     failure ? failure->error.c_str() : "no block world in it");
        engine.GetInput().RemoveFeed(&window.InputFeed());
        engine.GetScene().Clear();
        return 1;
    }
    if (!options.screenshot.empty())
        renderer.SetCapture(true);

    std::printf("blocks %zu, %dx%d, vsync off\n", blocks->View()->DrawnCellCount(), window.DrawableWidth(),
                window.DrawableHeight());
    int result = 0;
    const Measured m = MeasureFps(engine, window, 4.0);
    std::printf(
        "grid view: %8.1f fps  %7.2f ms/frame  %7.2f cpu ms/frame  %7.2f main cpu ms/frame  %d draws  "
        "%ld faces  %ld quads\n",
        m.fps, m.fps > 0 ? 1000.0 / m.fps : 0.0, m.cpuMsPerFrame, m.mainCpuMsPerFrame,
        renderer.DrawCallsLastFrame(), renderer.FacesLastFrame(), renderer.QuadsLastFrame());
    std::fflush(stdout);
    if (!options.screenshot.empty() && !renderer.WriteScreenshot(options.screenshot))
        result = 1;
    engine.GetInput().RemoveFeed(&window.InputFeed());
    engine.GetScene().Clear();
    return result;
}

}  // namespace vg::app
