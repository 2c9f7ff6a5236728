// F3 flips the window's frame statistics overlay: read from the game's input, so a key pressed
// in the window and one played by an input script both count.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/IWindow.h"
#include "engine/time/FrameLoop.h"

namespace vg::app {

class StatsToggle final : public IFrameSystem {
public:
    // Registered after the input, so the frame's keys are already read.
    StatsToggle(const Input& input, IWindow& window) : _input(input), _window(window) {}

    void BeginFrame(float) override {
        if (_input.GetKeyDown(KeyCode::F3))
            _window.SetStatsVisible(!_window.StatsVisible());
    }

private:
    const Input& _input;
    IWindow& _window;
};

}  // namespace vg::app
