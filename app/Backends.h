// The devices a run uses, picked from the command line: a desktop window drawn with OpenGL, its
// sound device and the SQLite settings store, or the null window, renderer and sound of a headless run.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "backends/sdl/WindowSdl.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/render/null/RendererNull.h"
#include "engine/render/null/WindowNull.h"

namespace vg {
class AudioDeviceSdl;
class ISettingsStore;
class RendererGl;
class Scene;
class SettingsStoreSqlite;
}  // namespace vg

namespace vg::app {

// The folder of the settings store and the analytics log: --data-dir, or the user's data folder.
std::string DataDir(const Options& options);
// Window options for the command line; a hidden window still draws a screenshot.
WindowOptions WindowFor(const Options& options, bool hidden);

class Backends {
public:
    // Throws std::runtime_error when a window is needed and none can be opened.
    Backends(const Options& options, const std::string& dataDir, Scene& scene);
    ~Backends();
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;

    IWindow& Window() { return *_window; }
    IRenderer& Renderer();
    IAudioDevice& AudioDevice();
    ISettingsStore& Settings();

    // Headless screenshots draw only the last frame; without a GL window nothing draws.
    void SetDrawing(bool drawing);
    // False when there is no picture to write or the file cannot be written.
    bool WriteScreenshot(const std::string& path);

private:
    std::unique_ptr<SettingsStoreSqlite> _settings;
    std::unique_ptr<WindowSdl> _sdlWindow;
    std::unique_ptr<WindowNull> _nullWindow;
    IWindow* _window = nullptr;
    std::unique_ptr<RendererGl> _glRenderer;
    RendererNull _nullRenderer;
    std::unique_ptr<AudioDeviceSdl> _sdlAudio;
    AudioDeviceNull _nullAudio;
};

}  // namespace vg::app
