// For finding hitches (`--frame-log FILE`): one line per frame with the wall-clock time it took and
// the main thread's CPU time in it, and a summary of the run's play frames against its worst.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace vg::app {

class FrameTimeLog {
public:
    // Median and worst of one column over the play frames.
    struct Spread {
        double medianMs = 0;
        double worstMs = 0;
        long worstFrame = -1;
    };
    struct Summary {
        long frames = 0;  // play frames: every frame but those that built or first ran a scene
        Spread wall;
        // The main thread's own CPU time: on a shared machine a frame can wait for a CPU, which says
        // nothing about the game, while work the frame did (compiling a shader, building a mesh) shows.
        Spread cpu;
        long loadFrames = 0;
        double worstLoadMs = 0;
    };

    // Throws DataError naming the file when it cannot be written.
    explicit FrameTimeLog(const std::string& path);

    // "120 6.412 5.980 2.017 Sandbox": the frame, its milliseconds of wall-clock and main-thread CPU
    // time, the input clock's seconds (what an input script's times count) and the scene, with " load"
    // after a frame whose time went to building or starting a scene (what the loading screen stands
    // for), so that it is not taken for a hitch.
    void Add(long frame, double milliseconds, double cpuMilliseconds, double inputSeconds,
             const std::string& scene, bool load);
    Summary Summarize() const;
    // "900 play frames: median 6.10 ms, worst 9.80 ms (frame 412, 1.61x the median); main thread CPU
    // median 5.00 ms, worst 7.10 ms (frame 97, 1.42x); 2 scene-load frames, the longest 812.0 ms"
    static std::string Describe(const Summary& summary);
    const std::string& Path() const { return _path; }

    // The calling thread's CPU time so far, in milliseconds.
    static double ThreadCpuMs();

private:
    struct Frame {
        long frame;
        float ms;
        float cpuMs;
    };
    std::ofstream _out;
    std::string _path;
    std::vector<Frame> _play;
    long _loadFrames = 0;
    double _worstLoadMs = 0;
};

}  // namespace vg::app
