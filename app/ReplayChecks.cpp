#include "app/ReplayChecks.h"

#include <cmath>

namespace vg::app {

namespace {
// The clock is a sum of float frame lengths: a second is reached a hair early or late.
constexpr double ClockSlack = 5e-7;
}  // namespace

void ReplayChecks::AfterFrame(long frame, double now, float seconds) {
    const long second = static_cast<long>(std::floor(now + ClockSlack));
    const bool newSecond = second > _second;
    _second = second;
    const RecordedCheck* recorded = nullptr;
    if (_replay) {
        auto it = _replay->Checks().find(frame);
        if (it != _replay->Checks().end())
            recorded = &it->second;
    }
    if ((newSecond && _recorder) || recorded) {
        uint64_t checksum = _checksum();
        if (newSecond && _recorder)
            _recorder->AddComment(Recording::CheckLine({frame, second, checksum}));
        if (recorded) {
            ++_compared;
            if (checksum != recorded->checksum && !_departure)
                _departure = Departure{*recorded, checksum};
        }
    }
    if (_recorder)
        _recorder->EndFrame(frame, seconds);
}

}  // namespace vg::app
