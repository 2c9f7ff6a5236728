// The desktop window: an SDL2 window with an OpenGL 3.3 core context, its close, resize and focus
// events, its input feed, vsync, and whether the statistics overlay shows.
#pragma once

#include <string>

#include "backends/sdl/InputFeedSdl.h"
#include "engine/render/IWindow.h"

struct SDL_Window;
union SDL_Event;

namespace vg {

struct WindowOptions {
    std::string title = "Voxelgard";
    int width = 1280;
    int height = 720;
    // A hidden window still has a GL context: headless runs use it to draw a screenshot.
    bool hidden = false;
    bool vsync = true;
};

class WindowSdl final : public IWindow {
public:
    // Throws std::runtime_error with SDL's reason when no window or GL 3.3 core context can be made.
    explicit WindowSdl(const WindowOptions& options);
    ~WindowSdl() override;
    WindowSdl(const WindowSdl&) = delete;
    WindowSdl& operator=(const WindowSdl&) = delete;

    // Empties SDL's queue into the input feed, which then follows the surface's size. Close and
    // focus are seen by an event watch, so they count even for a window nobody polls.
    void PollEvents() override;
    IInputFeed& InputFeed() override { return _input; }
    bool CloseRequested() const override { return _closeRequested; }
    bool Focused() const override { return _focused; }
    void RequestClose() { _closeRequested = true; }
    bool HasTouchScreen() const override;
    bool StatsVisible() const override { return _statsVisible; }
    void SetStatsVisible(bool visible) override { _statsVisible = visible; }
    void SetPointerIgnored(bool ignored) override { _input.SetPointerIgnored(ignored); }
    void SetInputIgnored(bool ignored) override { _input.SetInputIgnored(ignored); }

    int DrawableWidth() const override;
    int DrawableHeight() const override;
    bool Hidden() const { return _hidden; }

    void SetVsync(bool on);
    bool Vsync() const { return _vsync; }
    void Present() override;
    SDL_Window* Handle() const { return _window; }

private:
    static int Watch(void* self, SDL_Event* event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    InputFeedSdl _input;
    bool _closeRequested = false;
    // A window opens with the focus; the desktop says when it goes and comes back.
    bool _focused = true;
    bool _statsVisible = false;
    bool _hidden = false;
    bool _vsync = true;
};

}  // namespace vg
