// For finding hitches (`--frame-log FILE`): one line per frame with the wall-clock time it took, and
// a summary of the run's play frames against its worst.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace vg::app {

class FrameTimeLog {
public:
    struct Summary {
        long frames = 0;  // play frames: every frame but those that built or first ran a scene
        double medianMs = 0;
        double worstMs = 0;
        long worstFrame = -1;
        long loadFrames = 0;
        double worstLoadMs = 0;
    };

    // Throws DataError naming the file when it cannot be written.
    explicit FrameTimeLog(const std::string& path);

    // "120 6.412 2.017 Sandbox": the frame, its milliseconds, the input clock's seconds (what an input
    // script's times count) and the scene, with " load" after a frame whose time went to building or
    // starting a scene (what the loading screen stands for), so that it is not taken for a hitch.
    void Add(long frame, double milliseconds, double inputSeconds, const std::string& scene, bool load);
    Summary Summarize() const;
    // "900 play frames: median 6.1 ms, worst 9.8 ms (frame 412, 1.6x the median); 2 scene-load frames,
    // the longest 812.0 ms"
    static std::string Describe(const Summary& summary);
    const std::string& Path() const { return _path; }

private:
    struct Frame {
        long frame;
        float ms;
    };
    std::ofstream _out;
    std::string _path;
    std::vector<Frame> _play;
    long _loadFrames = 0;
    double _worstLoadMs = 0;
};

}  // namespace vg::app
