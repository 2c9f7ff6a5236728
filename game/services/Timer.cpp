#include "game/services/Timer.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"

namespace vg {

Routine Timer::StartTimer(const vg::Time& time) {
    while (true) {
        Tick(time.DeltaTime());
        co_await NextFrame{};
    }
}

void Timer::Tick(float deltaTime) {
    _time += deltaTime;
    UpdateMark();
}

bool Timer::IsMilestone(int minutes, int mark) {
    if (minutes <= 10)
        return minutes != 0 && minutes != mark;
    if (minutes <= 30)
        return minutes - mark > 4;
    if (minutes <= 60)
        return minutes - mark > 9;
    return minutes - mark >= 60;
}

void Timer::UpdateMark() {
    if (!_checked)
        return;
    // A stored time read back can be anything; a count past what an int holds stays at the last mark.
    double minutes = std::floor(_time / 60.0);
    if (!(minutes >= 0) || minutes > static_cast<double>(std::numeric_limits<int>::max() / 2))
        return;
    int m = static_cast<int>(minutes);
    if (!IsMilestone(m, _minutes))
        return;
    _minutes = m;
    _checked = false;
}

}  // namespace vg
