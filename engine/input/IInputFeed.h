// A source of device events (the SDL window, a recorded script) that the Input asks for this
// frame's events at the start of every frame.
#pragma once

namespace vg {

class Input;

class IInputFeed {
public:
    virtual ~IInputFeed() = default;
    // Reports this frame's events through Input's feed calls (SetKey, MoveMouseTo, TouchBegan...).
    virtual void Pump(Input& input) = 0;
};

}  // namespace vg
