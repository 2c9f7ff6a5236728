#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioDeviceSdl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeedSdl.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/RendererGl.h"
#include "engine/render/gl/WindowSdl.h"
#include "engine/render/null/RendererNull.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/services/SettingsStoreSqlite.h"
#include "game/blocks/GridView.h"
#include "game/frame/EnableAudio.h"
#include "game/frame/LevelList.h"
#include "game/frame/PauseAudio.h"
#include "game/frame/SaveFacade.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/RenderBenchScene.h"
#include "scenes/SceneBlockWorld.h"
#include "scenes/SceneCatalogue.h"

namespace vg::app {

namespace {

constexpr float HeadlessFrameDelta = 1.0f / 60.0f;

std::string DataDir(const Options& o) {
    return o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
}

long FramesToRun(const Options& o) {
    if (o.frames)
        return *o.frames;
    if (o.seconds)
        return static_cast<long>(std::ceil(*o.seconds / HeadlessFrameDelta - 1e-6));
    return -1;
}

WindowOptions WindowFor(const Options& o, bool hidden) {
    WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.hidden = hidden;
    w.vsync = o.vsync && o.benchRender == 0;
    return w;
}

// Seconds since the previous call; the first call reports one 60th.
class FrameClock {
public:
    float Tick() {
        auto now = std::chrono::steady_clock::now();
        float dt = _started ? std::chrono::duration<float>(now - _last).count() : HeadlessFrameDelta;
        _started = true;
        _last = now;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point _last;
    bool _started = false;
};

// Frames per second over a stretch of frames at least `seconds` long, after a warm-up.
double MeasureFps(Engine& engine, WindowSdl& window, double seconds) {
    FrameClock clock;
    for (int i = 0; i < 20 && !window.CloseRequested(); ++i) {
        window.ProcessEvents();
        engine.RunFrame(clock.Tick());
    }
    auto start = std::chrono::steady_clock::now();
    long frames = 0;
    double elapsed = 0;
    while ((elapsed < seconds || frames < 30) && !window.CloseRequested()) {
        window.ProcessEvents();
        engine.RunFrame(clock.Tick());
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return elapsed > 0 ? static_cast<double>(frames) / elapsed : 0.0;
}

int RunRenderBench(const Options& options) {
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = false;
    Engine engine(engineOptions);
    WindowSdl window(WindowFor(options, false));
    window.SetStatsVisible(options.stats);
    RendererGl renderer(window, engine.GetScene());
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);
    engine.Scenes().Register(
        "RenderBench", [&](Scene& scene) { scenes::BuildRenderBenchScene(scene, options.benchRender); });
    engine.Scenes().LoadScene("RenderBench");
    auto* blocks = engine.GetScene().FindObjectOfType<scenes::SceneBlockWorld>();
    if (!options.screenshot.empty())
        renderer.SetCapture(true);

    std::printf("blocks %zu, %dx%d, vsync off\n", blocks->View().DrawnCellCount(), window.DrawableWidth(),
                window.DrawableHeight());
    double fps = MeasureFps(engine, window, 4.0);
    std::printf("grid view: %8.1f fps  %7.2f ms/frame  %d draws  %ld faces  %ld quads\n", fps,
                fps > 0 ? 1000.0 / fps : 0.0, renderer.DrawCallsLastFrame(), renderer.FacesLastFrame(),
                renderer.QuadsLastFrame());
    std::fflush(stdout);
    if (!options.screenshot.empty() && !renderer.WriteScreenshot(options.screenshot))
        return 1;
    engine.GetScene().Clear();
    return 0;
}

}  // namespace

int Run(const Options& options) {
    if (options.benchRender > 0)
        return RunRenderBench(options);
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = options.headless;
    engineOptions.touchControls = options.controls == "touch";
    Engine engine(engineOptions);
    // The interface and the window input follow the drawing surface's size (the GL renderer keeps
    // the engine's screen in step itself).
    InputFeedSdl windowInput;
    auto useSurfaceSize = [&](int width, int height) {
        windowInput.SetWindowSize(width, height);
        engine.Events().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    };
    useSurfaceSize(options.windowWidth, options.windowHeight);
    // Read before anything starts, so that a bad script fails the run at once.
    std::unique_ptr<InputScript> inputScript;
    if (!options.inputScript.empty()) {
        inputScript = std::make_unique<InputScript>(InputScript::Load(options.inputScript));
        engine.GetInput().AddFeed(inputScript.get());
    }

    // Process-wide stores outlive the engine's scenes.
    auto settings = SettingsStoreSqlite::Open(SettingsPathIn(DataDir(options)));
    SaveFacade::UseStore(settings.get());
    engine.Context().settings = settings.get();

    // A window for play, or a hidden one that only draws the screenshot of a headless run.
    std::unique_ptr<WindowSdl> window;
    if (!options.headless || !options.screenshot.empty())
        window = std::make_unique<WindowSdl>(WindowFor(options, options.headless));
    // Window input goes through our own feed; SDL's events reach it, not the window's drain.
    if (window && !options.headless) {
        window->SetDrainsEvents(false);
        engine.GetInput().AddFeed(&windowInput);
        // A touch screen chooses the touch controls unless the command line chose.
        if (options.controls.empty() && SDL_GetNumTouchDevices() > 0)
            engine.Context().touchControls = true;
    }
    // Clicks on world-space canvases need a ray from the main camera.
    engine.Events().SetScreenRay([&engine](Vector2 point, Vector3& origin, Vector3& direction) {
        Camera* camera = Camera::Main(engine.GetScene());
        if (!camera)
            return false;
        Ray ray = camera->ScreenPointToRay(point);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    });
    std::unique_ptr<RendererGl> glRenderer;
    if (window) {
        window->SetStatsVisible(options.stats);
        glRenderer = std::make_unique<RendererGl>(*window, engine.GetScene());
    }

    AudioDeviceNull nullAudio;
    std::unique_ptr<AudioDeviceSdl> sdlAudio;
    if (!options.headless)
        sdlAudio = AudioDeviceSdl::Open();
    AudioSystem audio(sdlAudio ? static_cast<IAudioDevice*>(sdlAudio.get()) : &nullAudio);
    engine.Context().audio = &audio;
    EnableAudio::UseAudio(&audio);
    PauseAudio::UseAudio(&audio);

    RendererNull nullRenderer(engine.Context().renderRegistry);
    IRenderer* renderer = glRenderer ? static_cast<IRenderer*>(glRenderer.get()) : &nullRenderer;
    engine.Context().renderer = renderer;
    engine.AddSystem(renderer);
    if (glRenderer && !options.screenshot.empty())
        glRenderer->SetCapture(true);

    Localization localization(AssetPath("localization"));
    engine.Context().localization = &localization;
    AnalyticsRecord analyticsRecord((std::filesystem::path(DataDir(options)) / "analytics.log").string());
    SecondAnalyticsService secondAnalytics(analyticsRecord, engine.MainThread());
    MobileAnalyticsService mobileAnalytics(analyticsRecord);
    LevelList levelList(engine.Scenes());

    GameServices services;
    services.engine = &engine;
    services.levelList = &levelList;
    services.localization = &localization;
    services.analyticsRecord = &analyticsRecord;
    services.secondAnalytics = &secondAnalytics;
    services.mobileAnalytics = &mobileAnalytics;
    services.playerTemplate = scenes::MakePlayerTemplate();
    scenes::RegisterAll(services);

    const std::string start = options.scene.empty() ? scenes::BootScene : options.scene;
    if (!engine.Scenes().Has(start)) {
        std::cerr << "voxelgard: unknown scene '" << start << "'. Known scenes:";
        for (const auto& name : engine.Scenes().Names())
            if (name != scenes::BootScene)
                std::cerr << " " << name;
        std::cerr << "\n";
        return 2;
    }
    engine.Scenes().LoadScene(start);

    if (options.headless) {
        long frames = FramesToRun(options);
        if (frames < 0)
            frames = 600;  // a headless run without a limit plays ten seconds
        for (long i = 0; i < frames; ++i) {
            if (glRenderer)
                glRenderer->SetDrawing(i == frames - 1);
            engine.RunFrame(HeadlessFrameDelta);
        }
    } else {
        // Real time until the window closes or the asked frames or seconds have passed.
        FrameClock clock;
        double elapsed = 0;
        for (long frame = 0; !window->CloseRequested(); ++frame) {
            if (options.frames && frame >= *options.frames)
                break;
            if (options.seconds && elapsed >= *options.seconds)
                break;
            window->ProcessEvents();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                windowInput.Handle(event);
            int width = window->DrawableWidth(), height = window->DrawableHeight();
            if (width > 0 && height > 0)
                useSurfaceSize(width, height);
            float dt = clock.Tick();
            engine.RunFrame(dt);
            elapsed += dt;
        }
    }
    int result = 0;
    if (glRenderer && !options.screenshot.empty() && !glRenderer->WriteScreenshot(options.screenshot))
        result = 1;

    engine.Quit();
    engine.GetInput().RemoveFeed(inputScript.get());
    engine.GetInput().RemoveFeed(&windowInput);
    secondAnalytics.Join();
    engine.GetScene().Clear();
    EnableAudio::UseAudio(nullptr);
    PauseAudio::UseAudio(nullptr);
    SaveFacade::UseStore(nullptr);
    return result;
}

int Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "voxelgard: " << parsed.error << "\n\n" << UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    try {
        return Run(parsed.options);
    } catch (const std::exception& e) {
        std::cerr << "voxelgard: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vg::app
