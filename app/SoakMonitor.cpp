/*
 * Adds up frame deltas and, each time an interval is full, samples the engine's counts and appends
 * one line to the log. The constructor empties an existing file at that path. The engine is held
 * by reference and must outlive the monitor.
 */
#include "app/SoakMonitor.h"

#include <unistd.h>

#include <sstream>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Errors.h"
#include "game/items/dropped/DroppedItem.h"

namespace vg::app {

SoakMonitor::SoakMonitor(Engine& engine, const std::string& path, double intervalSeconds)
    : _engine(engine), _out(path, std::ios::trunc), _path(path), _interval(intervalSeconds) {
    if (!_out)
        throw DataError("Soak log " + path + ": cannot be written");
}

void SoakMonitor::BeginFrame(float unscaledDelta) {
    // Whole frames of a fixed delta add up to a minute with rounding error; the half-frame margin
    // keeps minute N on frame N * 3600.
    _elapsed += unscaledDelta;
    if (_elapsed + 0.5 * unscaledDelta >= _interval) {
        // Subtracting instead of zeroing carries the remainder on, so rounding does not shift
        // later minutes. One frame writes at most one line; a delta spanning several intervals is
        // worked off over the next frames.
        _elapsed -= _interval;
        ++_minute;
        Write();
    }
}

void SoakMonitor::Write() {
    Scene& scene = _engine.GetScene();
    _out << Line(_minute, ResidentKb(), scene.ObjectCount(),
                 scene.FindObjectsOfType<DroppedItem>(true).size(),
                 scene.FindObjectsOfType<ParticleSystem>(true).size(), _engine.Paths().Pending())
         << std::endl;
}

std::string SoakMonitor::Line(int minute, long rssKb, size_t objects, size_t dropped, size_t particles,
                              size_t paths) {
    std::ostringstream line;
    line << "minute " << minute << " rss_kb " << rssKb << " objects " << objects << " dropped " << dropped
         << " particles " << particles << " paths " << paths;
    return line.str();
}

long SoakMonitor::ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    // The kernel counts in pages: with 4096-byte pages, 45760 of them are 183040 KB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace vg::app
