/*
 * Chooses the concrete devices for a run from its options and hands them out as interfaces. The
 * constructor makes either the SDL window with its GL renderer or the null window alone. The
 * accessors fall back to the null renderer or null sound wherever no real device is held.
 */
#include "app/Backends.h"

#include "backends/gl/RendererGl.h"
#include "backends/sdl/AudioDeviceSdl.h"
#include "backends/sqlite/SettingsStoreSqlite.h"
#include "engine/scene/Scene.h"

namespace vg::app {

std::string DataDir(const Options& o) {
    return o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
}

WindowOptions WindowFor(const Options& o, bool hidden) {
    WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.hidden = hidden;
    // Waiting for the display refresh would cap the frame rate a render benchmark measures, so a
    // nonzero benchRender turns vsync off.
    w.vsync = o.vsync && o.benchRender == 0;
    return w;
}

Backends::Backends(const Options& options, const std::string& dataDir, Scene& scene)
    : _nullRenderer(scene.Context().renderRegistry) {
    _settings = SettingsStoreSqlite::Open(SettingsPathIn(dataDir));
    // A window for play, or a hidden one that only draws the screenshot of a headless run.
    if (!options.headless || !options.screenshot.empty()) {
        _sdlWindow = std::make_unique<WindowSdl>(WindowFor(options, options.headless));
        _sdlWindow->SetStatsVisible(options.stats);
        _glRenderer = std::make_unique<RendererGl>(*_sdlWindow, scene);
        if (!options.screenshot.empty())
            _glRenderer->SetCapture(true);
        _window = _sdlWindow.get();
    } else {
        _nullWindow = std::make_unique<WindowNull>(options.windowWidth, options.windowHeight);
        _window = _nullWindow.get();
    }
    // A headless run with a screenshot has a real window but still no sound device.
    if (!options.headless)
        _sdlAudio = AudioDeviceSdl::Open();
}

// Defined here, where the forward-declared types held by unique_ptr are complete, as deleting them
// requires.
Backends::~Backends() = default;

IRenderer& Backends::Renderer() {
    return _glRenderer ? static_cast<IRenderer&>(*_glRenderer) : _nullRenderer;
}

IAudioDevice& Backends::AudioDevice() {
    return _sdlAudio ? static_cast<IAudioDevice&>(*_sdlAudio) : _nullAudio;
}

ISettingsStore& Backends::Settings() {
    return *_settings;
}

void Backends::SetDrawing(bool drawing) {
    if (_glRenderer)
        _glRenderer->SetDrawing(drawing);
}

bool Backends::WriteScreenshot(const std::string& path) {
    return _glRenderer && _glRenderer->WriteScreenshot(path);
}

}  // namespace vg::app
