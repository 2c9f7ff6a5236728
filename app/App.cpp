#include "app/App.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Backends.h"
#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/FrameTimeLog.h"
#include "app/RecordKey.h"
#include "app/Recording.h"
#include "app/RenderBench.h"
#include "app/ReplayChecks.h"
#include "app/SoakMonitor.h"
#include "app/StatsToggle.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Assets.h"
#include "engine/time/Time.h"
#include "game/content/GameRenderContent.h"
#include "game/frame/boot/LevelList.h"
#include "scenes/GameSession.h"
#include "scenes/LoadFailedScreen.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/parts/GameChecksum.h"
#include "scenes/parts/RecordingMark.h"

namespace vg::app {

namespace {

long FramesToRun(const Options& o) {
    if (o.frames)
        return *o.frames;
    if (o.seconds)
        return static_cast<long>(std::ceil(*o.seconds / HeadlessFrameDelta - 1e-6));
    return -1;
}

// The interface lays out and the camera casts rays by the drawing surface's size.
void UseSurfaceSize(Engine& engine, int width, int height) {
    engine.GetScreen().SetSize(width, height);
    engine.Events().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

// What a run plays and records: the script or recording that feeds its input (which may give each
// frame's length), the recorder of everything the input takes, the per-second checks.
struct RunInput {
    const InputScript* script = nullptr;
    const Recording* replay = nullptr;
    InputRecorder* recorder = nullptr;
    ReplayChecks* checks = nullptr;
    FrameTimeLog* frameLog = nullptr;

    float StepFor(long frame, float fallback) const {
        return script ? script->StepFor(frame, fallback) : fallback;
    }
    // The frames a replay runs unless the command line says otherwise.
    long ReplayFrames() const { return replay ? replay->Script().FrameCount() : -1; }
    void AfterFrame(const Input& input, float seconds) const {
        if (checks)
            checks->AfterFrame(input.FrameIndex(), input.Now(), seconds);
    }
};

// Runs one frame, timed for --frame-log: the engine's frame, the work after it (the replay checks,
// the recorder) and the window's events before it, all of which the player waits for. The frame at
// whose end a scene is built and the new scene's first frame (its roots composed, its world meshed)
// are the load, not play.
class TimedFrames {
public:
    TimedFrames(Engine& engine, FrameTimeLog* log) : _engine(engine), _log(log) {}
    // Work before the next frame, counted into it.
    void Before(const std::function<void()>& work) {
        if (!_log) {
            work();
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = FrameTimeLog::ThreadCpuMs();
        work();
        _beforeCpuMs += FrameTimeLog::ThreadCpuMs() - cpuStart;
        _beforeMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void Run(long frame, float dt, const std::function<void()>& after) {
        if (!_log) {
            _engine.RunFrame(dt);
            after();
            return;
        }
        const bool loadingBefore = _engine.Scenes().Loading();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = FrameTimeLog::ThreadCpuMs();
        _engine.RunFrame(dt);
        after();
        const double cpuMs = FrameTimeLog::ThreadCpuMs() - cpuStart + _beforeCpuMs;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
            _beforeMs;
        _beforeMs = _beforeCpuMs = 0;
        const bool swapped = loadingBefore && !_engine.Scenes().Loading();
        _log->Add(frame, ms, cpuMs, _engine.GetInput().Now(), _engine.Scenes().ActiveSceneName(),
                  frame == 0 || swapped || _swappedLast);
        _swappedLast = swapped;
    }

private:
    Engine& _engine;
    FrameTimeLog* _log;
    double _beforeMs = 0, _beforeCpuMs = 0;
    bool _swappedLast = false;
};

// A replay without --data-dir plays in a fresh folder, removed afterwards: a recorded "Save build"
// must not write over the player's own.
class ScratchDataDir {
public:
    ScratchDataDir() {
        _path = std::filesystem::temp_directory_path() / ("voxelgard-replay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    std::string Path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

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
bool RunHeadless(Engine& engine, Backends& backends, const Options& options, const RunInput& run) {
    long frames = FramesToRun(options);
    if (frames < 0)
        frames = run.ReplayFrames();
    if (frames < 0)
        frames = 600;  // a headless run without a limit plays ten seconds
    TimedFrames timed(engine, run.frameLog);
    for (long i = 0; i < frames && !engine.Scenes().LastFailure(); ++i) {
        backends.SetDrawing(i == frames - 1);
        float dt = run.StepFor(i, HeadlessFrameDelta);
        timed.Run(i, dt, [&] { run.AfterFrame(engine.GetInput(), dt); });
    }
    if (const auto& failure = engine.Scenes().LastFailure()) {
        std::cerr << "voxelgard: scene '" << failure->scene << "' failed to load: " << failure->error << "\n";
        return false;
    }
    return true;
}

// Real time until the window closes or the asked frames or seconds have passed. A replay plays each
// frame for the length it was recorded with, at the pace it was recorded, and ends with the recording.
void RunWindowed(Engine& engine, IWindow& window, const Options& options, const RunInput& run) {
    using Clock = std::chrono::steady_clock;
    FrameClock clock;
    const Clock::time_point start = Clock::now();
    double paced = 0;
    double elapsed = 0;
    int width = options.windowWidth, height = options.windowHeight;
    const long replayFrames = options.frames || options.seconds ? -1 : run.ReplayFrames();
    TimedFrames timed(engine, run.frameLog);
    for (long frame = 0; !window.CloseRequested(); ++frame) {
        if (options.frames && frame >= *options.frames)
            break;
        if (options.seconds && elapsed >= *options.seconds)
            break;
        if (replayFrames >= 0 && frame >= replayFrames)
            break;
        timed.Before([&] {
            window.PollEvents();
            // A new surface size arrives as input, so a recording carries it.
            if (int w = window.DrawableWidth(), h = window.DrawableHeight();
                w > 0 && h > 0 && (w != width || h != height) && !run.replay) {
                width = w;
                height = h;
                engine.GetInput().SetScreenSize(w, h);
            }
        });
        float dt = clock.Tick();
        if (run.replay) {
            dt = run.StepFor(frame, dt);
            paced += dt;
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(paced)));
        }
        timed.Run(frame, dt, [&] { run.AfterFrame(engine.GetInput(), dt); });
        // Game time: a stalled frame (a scene's first, a slow driver) moves the game by at most its
        // longest step, so it cannot end the run before the frames after it have played.
        elapsed += std::min(dt, Time::MaximumDeltaTime);
    }
}

// Says how the replay went: false when it departed from the recording.
bool ReportReplay(const std::string& path, const ReplayChecks& checks) {
    if (const auto& departure = checks.FirstDeparture()) {
        std::cerr << "voxelgard: the replay of " << path << " departed from the recording at second "
                  << departure->recorded.second << " (frame " << departure->recorded.frame << "): checksum "
                  << Recording::Hex(departure->replayed) << ", recorded "
                  << Recording::Hex(departure->recorded.checksum) << "\n";
        return false;
    }
    Log::Info("Replay {0}: {1} checks, all as recorded", path, checks.Compared());
    return true;
}

}  // namespace

int Run(const Options& commandLine) {
    if (commandLine.benchRender > 0)
        return RunRenderBench(commandLine);
    // The recording's header gives what the command line leaves out; read before anything starts,
    // so that a bad file fails the run at once.
    Options options = commandLine;
    std::unique_ptr<Recording> replay;
    if (!options.replay.empty()) {
        replay = std::make_unique<Recording>(Recording::Load(options.replay));
        replay->FillIn(options);
    }
    // Before any window opens: missing game data fails the run at once, naming where it looked.
    Log::Info("Game data from {0}", AssetsDir());
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = options.headless;
    Engine engine(engineOptions);
    GameRenderContent::Register(engine.Content());
    engine.Context().traceBehaviorTrees = options.traceBots;
    UseSurfaceSize(engine, options.windowWidth, options.windowHeight);
    // Read before anything starts, so that a bad script fails the run at once.
    std::unique_ptr<InputScript> inputScript;
    if (!options.inputScript.empty())
        inputScript = std::make_unique<InputScript>(InputScript::Load(options.inputScript));
    InputScript* script = replay ? &replay->Script() : inputScript.get();
    if (script)
        engine.GetInput().AddFeed(script);

    // Process-wide stores and devices outlive the engine's scenes.
    std::unique_ptr<ScratchDataDir> scratch;
    if (replay && options.dataDir.empty())
        scratch = std::make_unique<ScratchDataDir>();
    const std::string dataDir = scratch ? scratch->Path() : DataDir(options);
    Backends backends(options, dataDir, engine.GetScene());
    IWindow& window = backends.Window();
    if (!options.headless)
        engine.GetInput().AddFeed(&window.InputFeed());
    window.SetPointerIgnored(script != nullptr);
    window.SetInputIgnored(replay != nullptr);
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

    // Everything the input takes is kept from the first frame: --record writes it as it goes, and
    // F9 writes it from the start whenever the player asks.
    const std::string startScene = options.scene.empty() ? std::string(scenes::BootScene) : options.scene;
    InputRecorder recorder(Recording::HeaderLines(startScene, options.seed, IsMobileInput(controls),
                                                  options.windowWidth, options.windowHeight));
    engine.GetInput().SetListener(&recorder);
    // Only F9 starts a file late, and it is off when a file is written from the start or a replay plays.
    const bool f9Records = !replay && options.record.empty();
    recorder.SetKeepFrames(f9Records);
    if (!options.record.empty()) {
        recorder.Start(options.record);
        Log::Info("Recording to {0}", options.record);
    }
    ReplayChecks checks(
        [&engine] { return scenes::GameChecksum(engine.GetScene(), engine.Scenes().ActiveSceneName()); },
        &recorder, replay.get());
    GameObject* recordingMark = scenes::BuildRecordingMark(engine.GetScene());
    // A replayed F9 must not start a recording of its own, nor may F9 end the one --record makes.
    RecordKey recordKey(engine.GetInput(), recorder, dataDir, recordingMark);
    if (f9Records)
        engine.AddSystem(&recordKey);
    std::unique_ptr<FrameTimeLog> frameLog;
    if (!options.frameLog.empty())
        frameLog = std::make_unique<FrameTimeLog>(options.frameLog);
    RunInput run{script, replay.get(), &recorder, &checks, frameLog.get()};

    AudioSystem audio(&backends.AudioDevice());

    IRenderer& renderer = backends.Renderer();
    engine.Context().renderer = &renderer;
    engine.AddSystem(&renderer);

    GameSessionOptions sessionOptions;
    sessionOptions.store = &backends.Settings();
    sessionOptions.audio = &audio;
    sessionOptions.controls = controls;
    sessionOptions.analyticsLog = options.analyticsLog.empty()
                                      ? (std::filesystem::path(dataDir) / "analytics.log").string()
                                      : options.analyticsLog;
    sessionOptions.sounds = true;
    GameSession session(engine, sessionOptions);

    ShowLoadFailures(engine, session.Levels());
    if (!LoadStartScene(engine, options))
        return 2;
    int result = 0;
    if (options.headless) {
        if (!RunHeadless(engine, backends, options, run))
            result = 1;
    } else {
        RunWindowed(engine, window, options, run);
    }
    if (replay && !ReportReplay(options.replay, checks))
        result = 1;
    if (recorder.Writing()) {
        recorder.Stop();
        Log::Info("Recording saved: {0}", recorder.Path());
    }
    // A script cut short by --frames or --seconds says so: a demo that misses its end is no proof.
    if (inputScript) {
        if (inputScript->Finished())
            Log::Info("Input script {0}: every event played", options.inputScript);
        else if (inputScript->InFrames())
            Log::Info("Input script {0}: the run ended before its last event (in frame {1})",
                      options.inputScript, inputScript->Duration());
        else
            Log::Info("Input script {0}: the run ended before its last event (at {1} s)", options.inputScript,
                      inputScript->Duration());
    }
    if (frameLog)
        Log::Info("Frame log {0}: {1}", frameLog->Path(), FrameTimeLog::Describe(frameLog->Summarize()));
    if (!options.screenshot.empty() && !backends.WriteScreenshot(options.screenshot))
        result = 1;

    engine.Quit();
    engine.GetInput().SetListener(nullptr);
    engine.GetInput().RemoveFeed(script);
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
