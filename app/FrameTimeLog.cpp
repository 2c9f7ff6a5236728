/*
 * Writes one text line per frame and keeps figures for a closing summary. Add stores each play
 * frame but keeps only the count and longest time of load frames, so scene loading does not
 * distort the play figures. Summarize works out median and worst for wall and CPU time separately,
 * and Describe puts them into words. Memory grows with the number of play frames.
 */
#include "app/FrameTimeLog.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Errors.h"

namespace vg::app {

namespace {

// The two vectors run in parallel: frames[i] is the frame that values[i] was measured in. Of
// equally slow frames the earliest is named.
FrameTimeLog::Spread SpreadOf(const std::vector<float>& values, const std::vector<long>& frames) {
    FrameTimeLog::Spread s;
    if (values.empty())
        return s;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] > s.worstMs) {
            s.worstMs = values[i];
            s.worstFrame = frames[i];
        }
    std::vector<float> sorted = values;
    const size_t mid = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid), sorted.end());
    s.medianMs = sorted[mid];
    // nth_element leaves nothing before mid larger than sorted[mid], so the largest value there is
    // the lower of the two middle ones. For 4, 1, 3, 2 mid is 2, the middle values are 3 and 2,
    // and the median is 2.5.
    if (sorted.size() % 2 == 0)
        s.medianMs = (s.medianMs +
                      *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid))) /
                     2.0;
    return s;
}

// A zero median gives 0 instead of a division by zero.
double Ratio(const FrameTimeLog::Spread& s) {
    return s.medianMs > 0 ? s.worstMs / s.medianMs : 0.0;
}

}  // namespace

FrameTimeLog::FrameTimeLog(const std::string& path) : _out(path, std::ios::trunc), _path(path) {
    if (!_out)
        throw DataError("Frame log " + path + ": cannot be written");
    _out << "# frame ms cpu-ms input-seconds scene [load]\n";
}

// Counts only the calling thread's CPU time, so time spent asleep or waiting is left out. Only the
// difference between two readings on the same thread is meaningful.
double FrameTimeLog::ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void FrameTimeLog::Add(long frame, double milliseconds, double cpuMilliseconds, double inputSeconds,
                       const std::string& scene, bool load) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.3f %.3f %.3f", milliseconds, cpuMilliseconds, inputSeconds);
    // An empty scene name becomes "-" so that the columns after it keep their places.
    _out << frame << ' ' << numbers << ' ' << (scene.empty() ? "-" : scene) << (load ? " load\n" : "\n");
    if (load) {
        ++_loadFrames;
        _worstLoadMs = std::max(_worstLoadMs, milliseconds);
    } else {
        _play.push_back({frame, static_cast<float>(milliseconds), static_cast<float>(cpuMilliseconds)});
    }
    // Flushed as it goes: a run that crashes or is killed keeps the frames that led up to it.
    _out.flush();
}

FrameTimeLog::Summary FrameTimeLog::Summarize() const {
    Summary s;
    s.frames = static_cast<long>(_play.size());
    s.loadFrames = _loadFrames;
    s.worstLoadMs = _worstLoadMs;
    std::vector<float> wall, cpu;
    std::vector<long> frames;
    for (const Frame& f : _play) {
        wall.push_back(f.ms);
        cpu.push_back(f.cpuMs);
        frames.push_back(f.frame);
    }
    s.wall = SpreadOf(wall, frames);
    s.cpu = SpreadOf(cpu, frames);
    return s;
}

std::string FrameTimeLog::Describe(const Summary& s) {
    char text[320];
    if (s.frames == 0) {
        std::snprintf(text, sizeof text, "no play frames; %ld scene-load frames, the longest %.1f ms",
                      s.loadFrames, s.worstLoadMs);
        return text;
    }
    std::snprintf(
        text, sizeof text,
        "%ld play frames: median %.2f ms, worst %.2f ms (frame %ld, %.2fx the median); main thread CPU "
        "median %.2f ms, worst %.2f ms (frame %ld, %.2fx); %ld scene-load frames, the longest %.1f ms",
        s.frames, s.wall.medianMs, s.wall.worstMs, s.wall.worstFrame, Ratio(s.wall), s.cpu.medianMs,
        s.cpu.worstMs, s.cpu.worstFrame, Ratio(s.cpu), s.loadFrames, s.worstLoadMs);
    return text;
}

}  // namespace vg::app
