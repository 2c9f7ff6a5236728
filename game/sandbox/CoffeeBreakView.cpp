/*
 * Runs the countdown as a coroutine on the borrowed root; _generation tells a running countdown
 * whether a newer one has replaced it.
 */
#include "game/sandbox/CoffeeBreakView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

CoffeeBreakView::CoffeeBreakView(Behaviour& root, Text* count) : _root(root), _count(count) {}

std::string CoffeeBreakView::FormatSeconds(float seconds) {
    return std::to_string(std::lround(seconds));
}

void CoffeeBreakView::StartCoffeeBreak(int countDownTime, std::function<void()> coffeeBreakAction) {
    unsigned self = ++_generation;
    _running = true;
    _root.StartCoroutine(Countdown(static_cast<float>(countDownTime), std::move(coffeeBreakAction), self));
}

Routine CoffeeBreakView::Countdown(float seconds, std::function<void()> action, unsigned self) {
    const Time& time = *_root.scene().Context().time;
    float timeLeft = seconds;
    // A newer countdown ends this one at its next frame.
    while (timeLeft > 0) {
        if (_generation != self)
            co_return;
        // Clamped so the label never goes negative: 1 second with 0.4 second frames leaves 0.6,
        // 0.2 and 0, shown as 1, 0 and 0.
        timeLeft = std::max(timeLeft - time.DeltaTime(), 0.0f);
        if (Text* count = _count.Get())
            count->SetText(FormatSeconds(timeLeft));
        co_await NextFrame{};
    }
    // Checked again because a newer countdown may have started during the last wait.
    if (_generation != self)
        co_return;
    // Cleared before the action, so an action that starts another countdown leaves _running true.
    _running = false;
    if (action)
        action();
}

}  // namespace vg
