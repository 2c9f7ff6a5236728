// The surface a run draws into and reads device input from: a desktop window, or nothing at all
// for headless runs. The app picks one; the engine sees only this.
// Implementations: WindowSdl (backends/sdl, with its input feed) and WindowNull (engine/render/null).
// The app's Backends opens SDL's for play or a headless screenshot, null otherwise.
#pragma once

namespace vg {

class IInputFeed;

class IWindow {
public:
    virtual ~IWindow() = default;

    // Reads pending device events: close and resize are seen here, input goes to InputFeed().
    virtual void PollEvents() = 0;
    // The feed that plays this window's input at the start of a frame.
    virtual IInputFeed& InputFeed() = 0;
    virtual bool CloseRequested() const = 0;
    // Whether the window has the keyboard focus (false while the game is in the background).
    virtual bool Focused() const = 0;
    virtual bool HasTouchScreen() const = 0;

    // Size of the drawing surface in pixels (differs from the window size on high-density screens).
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
    // Shows the frame just drawn.
    virtual void Present() = 0;
    // The frame statistics overlay, flipped by F3 where the window has a keyboard.
    virtual bool StatsVisible() const = 0;
    virtual void SetStatsVisible(bool visible) = 0;
    // While a script drives the pointer, the device's own mouse and fingers are not read, so that
    // a pointer resting in the window cannot move a scripted click elsewhere.
    virtual void SetPointerIgnored(bool ignored) = 0;
    // While a recording replays, nothing the player does in the window reaches the game.
    virtual void SetInputIgnored(bool ignored) = 0;
};

}  // namespace vg
