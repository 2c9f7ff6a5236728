#include "app/App.h"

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
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/null/RendererNull.h"
#include "engine/services/AnalyticsStandIns.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/services/SettingsStoreSqlite.h"
#include "game/frame/EnableAudio.h"
#include "game/frame/LevelList.h"
#include "game/frame/PauseAudio.h"
#include "game/frame/SaveFacade.h"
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

}  // namespace

int Run(const Options& options) {
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.headless = options.headless;
    engineOptions.touchControls = options.controls == "touch";
    Engine engine(engineOptions);
    engine.Events().SetScreenSize(
        {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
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

    AudioDeviceNull nullAudio;
    AudioSystem audio(&nullAudio);
    engine.Context().audio = &audio;
    EnableAudio::UseAudio(&audio);
    PauseAudio::UseAudio(&audio);

    RendererNull nullRenderer;
    engine.Context().renderer = &nullRenderer;
    engine.AddSystem(&nullRenderer);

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

    long frames = FramesToRun(options);
    if (frames < 0)
        frames = 600;  // a headless run without a limit plays ten seconds
    for (long i = 0; i < frames; ++i)
        engine.RunFrame(HeadlessFrameDelta);

    engine.Quit();
    engine.GetInput().RemoveFeed(inputScript.get());
    secondAnalytics.Join();
    engine.GetScene().Clear();
    EnableAudio::UseAudio(nullptr);
    PauseAudio::UseAudio(nullptr);
    SaveFacade::UseStore(nullptr);
    return 0;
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
