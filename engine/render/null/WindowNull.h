// Headless window: a fixed-size surface with no events, no touch screen and nothing to show.
#pragma once

#include "engine/input/IInputFeed.h"
#include "engine/render/IWindow.h"

namespace vg {

// Answers every window query with a constant or a stored value, so a run does not depend on a
// display. CloseRequested stays false, so a loop that waits for it needs another way to end.
class WindowNull final : public IWindow {
public:
    WindowNull(int width, int height) : _width(width), _height(height) {}

    void PollEvents() override {}
    // The feed is a member, so the reference is good for as long as the window lives.
    IInputFeed& InputFeed() override { return _feed; }
    bool CloseRequested() const override { return false; }
    bool Focused() const override { return true; }
    bool HasTouchScreen() const override { return false; }
    int DrawableWidth() const override { return _width; }
    int DrawableHeight() const override { return _height; }
    void Present() override {}
    bool StatsVisible() const override { return _statsVisible; }
    void SetStatsVisible(bool visible) override { _statsVisible = visible; }
    void SetPointerIgnored(bool) override {}
    void SetInputIgnored(bool) override {}

private:
    class SilentFeed final : public IInputFeed {
    public:
        // Leaves the Input as it is.
        void Pump(Input&) override {}
    };

    SilentFeed _feed;
    int _width, _height;
    bool _statsVisible = false;
};

}  // namespace vg
