// The desktop window: an SDL2 window with an OpenGL 3.3 core context, its close and resize
// events, vsync, and the F3 statistics toggle (read from SDL so it works without game input).
#pragma once

#include <string>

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

class WindowSdl {
public:
    // Throws std::runtime_error with SDL's reason when no window or GL 3.3 core context can be made.
    explicit WindowSdl(const WindowOptions& options);
    ~WindowSdl();
    WindowSdl(const WindowSdl&) = delete;
    WindowSdl& operator=(const WindowSdl&) = delete;

    // Reads pending events: close, resize and F3 are seen here whoever drains the queue. While
    // DrainsEvents is true (no SDL input feed) this call empties the queue itself.
    void ProcessEvents();
    void SetDrainsEvents(bool drains) { _drainsEvents = drains; }
    bool DrainsEvents() const { return _drainsEvents; }

    bool CloseRequested() const { return _closeRequested; }
    void RequestClose() { _closeRequested = true; }
    // Flips with every F3 press.
    bool StatsVisible() const { return _statsVisible; }
    void SetStatsVisible(bool visible) { _statsVisible = visible; }

    // Size of the GL surface in pixels (differs from the window size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    bool Hidden() const { return _hidden; }

    void SetVsync(bool on);
    bool Vsync() const { return _vsync; }
    void SwapBuffers();
    SDL_Window* Handle() const { return _window; }

private:
    static int Watch(void* self, SDL_Event* event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _drainsEvents = true;
    bool _closeRequested = false;
    bool _statsVisible = false;
    bool _hidden = false;
    bool _vsync = true;
};

}  // namespace vg
