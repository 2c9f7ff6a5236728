// Play time counted in frame time, reported as a minute mark that moves only at its milestones
// (every minute up to 10, then every 5, 10 and 60 minutes) and only after the last mark was read.
#pragma once

#include "engine/scene/Routine.h"

namespace vg {

class Time;

class Timer {
public:
    Timer() = default;
    explicit Timer(float startTime) : _time(startTime) {}

    // Adds each frame's scaled time, from the frame it starts in; run it on a component that
    // lives no longer than this timer.
    Routine StartTimer(const vg::Time& time);
    // Adds one frame's time and moves the mark if a milestone was passed.
    void Tick(float deltaTime);
    // The current mark has been reported: the next milestone may move it.
    void Check() { _checked = true; }

    bool Checked() const { return _checked; }
    int Minutes() const { return _minutes; }
    float Time() const { return static_cast<float>(_time); }

    // Whether a count of `minutes` moves a mark standing at `mark`.
    static bool IsMilestone(int minutes, int mark);

private:
    void UpdateMark();

    bool _checked = true;
    int _minutes = 0;
    // Summed in double: a float total stops counting whole frames after some days of play (past
    // 2^17 s a frame adds less than it should, past 2^19 s nothing), and a minute must stay a minute.
    double _time = 0;
};

}  // namespace vg
