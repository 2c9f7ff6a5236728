#include "app/App.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/RenderBench.h"
#include "app/SoakMonitor.h"
#include "app/StatsToggle.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Assets.h"
#include "engine/time/Time.h"
#include "game/content/GameRenderContent.h"
#include "game/frame/boot/LevelList.h"
#include "scenes/GameSession.h"
#include "scenes/LoadFailedScreen.h"
#include "scenes/SceneCatalogue.h"

namespace vg::app {

namespace {

long FramesToRun(const Options& o) {
    if (o.frames)
        return *o.frames;
    if (o.seconds)
        return static_cast<long>(std::ceil(*o.seconds / HeadlessFrameDelta - 1e-6));
    return -1;
}

// The interface follows the drawing surface's size (the GL renderer keeps the engine's screen in
// step itself).
void UseSurfaceSize(Engine& engine, int width, int height) {
    engine.Events().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

// False (after a message listing the known scenes) when the start scene does not exist.
bool LoadStartScene(Engine& engine, const Options& options) {
    const std::string start = options.scene.empty() ? scenes::BootScene : options.scene;
    if (!engine.Scenes().Has(start)) {
        std::cerr << "voxelgard: unknown scene '" << start << "'. Known scenes:";
        for (const auto& name : engine.Scenes().Names())
            if (name != scenes::BootScene)
                std::cerr << " " << name;
        std::cerr << "\n";
        return false;
    }
    engine.Scenes().LoadScene(start);
    return true;
}

// In a window the player reads what went wrong on screen, with a way back to the menu.
void ShowLoadFailures(Engine& engine, LevelList& levelList) {
    engine.Scenes().SetFailureScreen([&levelList](Scene& scene, const SceneLoadFailure& failure) {
        std::function<void()> toMenu;
        if (failure.scene != LevelSceneNames{}.mainMenu && failure.scene != scenes::BootScene)
            toMenu = [&levelList] { levelList.LoadMainMenu(); };
        scenes::BuildLoadFailedScreen(scene, failure, std::move(toMenu));
    });
}

// As fast as it can, a fixed delta per frame; only the last frame is drawn. A scene that fails to
// load ends the run: false, after the message naming what is wrong.
bool RunHeadless(Engine& engine, Backends& backends, const Options& options) {
    long frames = FramesToRun(options);
    if (frames < 0)
        frames = 600;  // a headless run without a limit plays ten seconds
    for (long i = 0; i < frames && !engine.Scenes().LastFailure(); ++i) {
        backends.SetDrawing(i == frames - 1);
        engine.RunFrame(HeadlessFrameDelta);
    }
    if (const auto& failure = engine.Scenes().LastFailure()) {
        std::cerr << "voxelgard: scene '" << failure->scene << "' failed to load: " << failure->error << "\n";
        return false;
    }
    return true;
}

// Real time until the window closes or the asked frames or seconds have passed.
void RunWindowed(Engine& engine, IWindow& window, const Options& options) {
    FrameClock clock;
    double elapsed = 0;
    bool focused = window.Focused();
    for (long frame = 0; !window.CloseRequested(); ++frame) {
        if (options.frames && frame >= *options.frames)
            break;
        if (options.seconds && elapsed >= *options.seconds)
            break;
        window.PollEvents();
        // The game hears the window going to the background and coming back (the sound pauses).
        if (window.Focused() != focused) {
            focused = window.Focused();
            engine.SetFocus(focused);
        }
        int width = window.DrawableWidth(), height = window.DrawableHeight();
        if (width > 0 && height > 0)
            UseSurfaceSize(engine, width, height);
        float dt = clock.Tick();
        engine.RunFrame(dt);
        // Game time: a stalled frame (a scene's first, a slow driver) moves the game by at most its
        // longest step, so it cannot end the run before the frames after it have played.
        elapsed += std::min(dt, Time::MaximumDeltaTime);
    }
}

}  // namespace

int Run(const Options& options) {
    if (options.benchRender > 0)
        return RunRenderBench(options);
    // Before any window opens: missing game data fails the run at once, naming where it looked.
    Log::Info("Game data from {0}", AssetsDir());
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);
    GameRenderContent::Register(engine.Content());
    UseSurfaceSize(engine, options.windowWidth, options.windowHeight);
    // Read before anything starts, so that a bad script fails the run at once.
    std::unique_ptr<InputScript> inputScript;
    if (!options.inputScript.empty()) {
        inputScript = std::make_unique<InputScript>(InputScript::Load(options.inputScript));
        engine.GetInput().AddFeed(inputScript.get());
    }

    // Process-wide stores and devices outlive the engine's scenes.
    const std::string dataDir = DataDir(options);
    Backends backends(options, dataDir, engine.GetScene());
    IWindow& window = backends.Window();
    if (!options.headless)
        engine.GetInput().AddFeed(&window.InputFeed());
    window.SetPointerIgnored(inputScript != nullptr);
    // A touch screen chooses the touch controls unless the command line chose; on a desktop the
    // mouse then stands in for a finger.
    const ControlScheme controls = ChooseControlScheme(options.controls, window.HasTouchScreen());
    engine.GetInput().SetMouseActsAsTouch(IsMobileInput(controls));
    StatsToggle statsToggle(engine.GetInput(), window);
    engine.AddSystem(&statsToggle);
    std::unique_ptr<SoakMonitor> soakMonitor;
    if (!options.soakLog.empty()) {
        soakMonitor = std::make_unique<SoakMonitor>(engine, options.soakLog);
        engine.AddSystem(soakMonitor.get());
    }

    AudioSystem audio(&backends.AudioDevice());
    engine.Context().audio = &audio;

    IRenderer& renderer = backends.Renderer();
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);

    GameSessionOptions sessionOptions;
    sessionOptions.store = &backends.Settings();
    sessionOptions.audio = &audio;
    sessionOptions.controls = controls;
    sessionOptions.analyticsLog = (std::filesystem::path(dataDir) / "analytics.log").string();
    sessionOptions.sounds = true;
    GameSession session(engine, sessionOptions);

    ShowLoadFailures(engine, session.Levels());
    if (!LoadStartScene(engine, options))
        return 2;
    int result = 0;
    if (options.headless) {
        if (!RunHeadless(engine, backends, options))
            result = 1;
    } else {
        RunWindowed(engine, window, options);
    }
    // A script cut short by --frames or --seconds says so: a demo that misses its end is no proof.
    if (inputScript) {
        if (inputScript->Finished())
            Log::Info("Input script {0}: every event played", options.inputScript);
        else
            Log::Info("Input script {0}: the run ended before its last event (at {1} s)", options.inputScript,
                      inputScript->Duration());
    }
    if (!options.screenshot.empty() && !backends.WriteScreenshot(options.screenshot))
        result = 1;

    engine.Quit();
    engine.GetInput().RemoveFeed(inputScript.get());
    engine.GetInput().RemoveFeed(&window.InputFeed());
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
