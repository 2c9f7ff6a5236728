// The coffee break's countdown: whole seconds counting down in a label, then the break's action.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace vg {

class CoffeeBreakView {
public:
    // Both borrowed; the countdown runs as a routine of root and ends with it.
    CoffeeBreakView(Behaviour& root, Text* count);

    // Stops a countdown already running and counts countDownTime seconds of scaled time; the action
    // runs on the frame after the count reached 0.
    void StartCoffeeBreak(int countDownTime, std::function<void()> coffeeBreakAction);
    bool Running() const { return _running; }

    // Seconds shown as a whole number, halves away from zero ("{0:0}").
    static std::string FormatSeconds(float seconds);

private:
    Routine Countdown(float seconds, std::function<void()> action, unsigned self);

    Behaviour& _root;
    Ref<Text> _count;
    unsigned _generation = 0;
    bool _running = false;
};

}  // namespace vg
