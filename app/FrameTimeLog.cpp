#include "app/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Errors.h"

namespace vg::app {

FrameTimeLog::FrameTimeLog(const std::string& path) : _out(path, std::ios::trunc), _path(path) {
    if (!_out)
        throw DataError("Frame log " + path + ": cannot be written");
    _out << "# frame ms input-seconds scene [load]\n";
}

void FrameTimeLog::Add(long frame, double milliseconds, double inputSeconds, const std::string& scene,
                       bool load) {
    char ms[64];
    std::snprintf(ms, sizeof ms, "%.3f %.3f", milliseconds, inputSeconds);
    _out << frame << ' ' << ms << ' ' << (scene.empty() ? "-" : scene) << (load ? " load\n" : "\n");
    if (load) {
        ++_loadFrames;
        _worstLoadMs = std::max(_worstLoadMs, milliseconds);
    } else {
        _play.push_back({frame, static_cast<float>(milliseconds)});
    }
    // Flushed as it goes: a run that crashes or is killed keeps the frames that led up to it.
    _out.flush();
}

FrameTimeLog::Summary FrameTimeLog::Summarize() const {
    Summary s;
    s.frames = static_cast<long>(_play.size());
    s.loadFrames = _loadFrames;
    s.worstLoadMs = _worstLoadMs;
    if (_play.empty())
        return s;
    std::vector<float> times;
    times.reserve(_play.size());
    for (const Frame& f : _play) {
        times.push_back(f.ms);
        if (f.ms > s.worstMs) {
            s.worstMs = f.ms;
            s.worstFrame = f.frame;
        }
    }
    const size_t mid = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(mid), times.end());
    s.medianMs = times[mid];
    if (times.size() % 2 == 0) {
        const float below =
            *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(mid));
        s.medianMs = (s.medianMs + below) / 2.0;
    }
    return s;
}

std::string FrameTimeLog::Describe(const Summary& s) {
    char text[256];
    if (s.frames == 0) {
        std::snprintf(text, sizeof text, "no play frames; %ld scene-load frames, the longest %.1f ms",
                      s.loadFrames, s.worstLoadMs);
        return text;
    }
    std::snprintf(
        text, sizeof text,
        "%ld play frames: median %.2f ms, worst %.2f ms (frame %ld, %.2fx the median); %ld scene-load "
        "frames, the longest %.1f ms",
        s.frames, s.medianMs, s.worstMs, s.worstFrame, s.medianMs > 0 ? s.worstMs / s.medianMs : 0.0,
        s.loadFrames, s.worstLoadMs);
    return text;
}

}  // namespace vg::app
