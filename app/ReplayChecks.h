// The game checksum once a second of a run: written into the recording being made, and compared
// with the one the replayed recording holds for the same frame, so a replay says where it departed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/Recording.h"
#include "engine/input/InputRecorder.h"

namespace vg::app {

struct Departure {
    RecordedCheck recorded;
    uint64_t replayed = 0;
};

class ReplayChecks {
public:
    // Both borrowed and optional: with neither, nothing is computed.
    ReplayChecks(std::function<uint64_t()> checksum, InputRecorder* recorder, const Recording* replay)
        : _checksum(std::move(checksum)), _recorder(recorder), _replay(replay) {}

    // After each frame, given the input clock (unscaled seconds, this frame included); closes the
    // recorder's frame.
    void AfterFrame(long frame, double now, float seconds);

    // The first check that differed, if any.
    const std::optional<Departure>& FirstDeparture() const { return _departure; }
    int Compared() const { return _compared; }

private:
    std::function<uint64_t()> _checksum;
    InputRecorder* _recorder;
    const Recording* _replay;
    long _second = 0;
    int _compared = 0;
    std::optional<Departure> _departure;
};

}  // namespace vg::app
