// For long runs (`--soak-log FILE`): every minute of game time, one line of what could grow without
// bound — resident memory, live scene objects, dropped items, particle systems, path requests.
#pragma once

#include <fstream>
#include <string>

#include "engine/time/FrameLoop.h"

namespace vg {
class Engine;
}

namespace vg::app {

class SoakMonitor final : public IFrameSystem {
public:
    // Throws DataError naming the file when it cannot be written.
    SoakMonitor(Engine& engine, const std::string& path, double intervalSeconds = 60.0);

    // Counts game time from the frame deltas, so a headless run's minutes are exact.
    void BeginFrame(float unscaledDelta) override;

    // "minute 3 rss_kb 183040 objects 20512 dropped 4 particles 1 paths 0", flushed at once so that a
    // run killed later keeps every minute it reached.
    static std::string Line(int minute, long rssKb, size_t objects, size_t dropped, size_t particles,
                            size_t paths);
    // This process's resident memory, from /proc/self/statm; 0 where that cannot be read.
    static long ResidentKb();

private:
    void Write();

    Engine& _engine;
    std::ofstream _out;
    std::string _path;
    double _interval;
    double _elapsed = 0;
    int _minute = 0;
};

}  // namespace vg::app
