/*
 * Adds up frame time while active and rewrites the label each frame; time counts even with no
 * label.
 */
#include "game/frame/components/TimeCountView.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

std::string TimeCountView::FormatTime(float seconds) {
    // 125.7 seconds gives 2 minutes and 125 - 120 = 5 left, shown as 02:05.
    long minutes = static_cast<long>(seconds / 60);
    long rest = static_cast<long>(seconds) - minutes * 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
    return text;
}

void TimeCountView::Update() {
    if (!_active)
        return;
    _currentTime += scene().Context().time->DeltaTime();
    if (_count)
        _count->SetText(FormatTime(_currentTime));
}

}  // namespace vg
