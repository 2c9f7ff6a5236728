// What watches the events an Input is fed, in the order it takes them (a recorder).
#pragma once

#include "engine/input/InputEvent.h"

namespace vg {

class IInputListener {
public:
    virtual ~IInputListener() = default;
    // frame: the input frame the event takes effect in.
    virtual void OnInput(const InputEvent& event, long frame) = 0;
};

}  // namespace vg
