// A recording read back for --replay: its input (an input script timed in frames), the settings of
// the run it was made in (header comments) and the game checksums it holds, one per second.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/input/InputScript.h"

namespace vg::app {

struct RecordedCheck {
    long frame = 0;
    long second = 0;
    uint64_t checksum = 0;
};

class Recording {
public:
    // The header lines a run writes ("scene: Sandbox", "seed: 7", ...).
    static std::vector<std::string> HeaderLines(const std::string& scene, uint64_t seed, bool touch,
                                                int width, int height);
    // Sixteen hex digits.
    static std::string Hex(uint64_t checksum);
    // "check: second 3 frame 179 00ab..."
    static std::string CheckLine(const RecordedCheck& check);

    // Throws DataError naming the file and line for a file that is missing, not a recording, or bad.
    static Recording Load(const std::string& path);
    static Recording Parse(const std::string& text, const std::string& path);

    // The run's settings, where the command line does not give its own.
    void FillIn(Options& options) const;

    InputScript& Script() { return _script; }
    const InputScript& Script() const { return _script; }
    // By frame; only frames the recording finished.
    const std::map<long, RecordedCheck>& Checks() const { return _checks; }

private:
    InputScript _script;
    std::string _scene, _controls;
    std::optional<uint64_t> _seed;
    std::optional<std::pair<int, int>> _window;
    std::map<long, RecordedCheck> _checks;
};

}  // namespace vg::app
