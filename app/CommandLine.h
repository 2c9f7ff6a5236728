// The voxelgard command line: parsed into options, or refused with a message naming the bad argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vg::app {

struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;  // empty: the start-up scene
    std::optional<long> frames;
    std::optional<double> seconds;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;   // empty: the user's data folder
    std::string controls;  // "", "touch" or "keyboard"
    std::string inputScript;
    std::string record;  // recording written as the run goes
    std::string replay;  // recording played, its header filling what the command line leaves out
    std::string screenshot;
    int windowWidth = 1280, windowHeight = 720;
    bool windowGiven = false;
    bool vsync = true;
    bool traceBots = false;    // every bot task status change logged
    bool stats = false;        // frame statistics shown from the start (F3 toggles them)
    long benchRender = 0;      // blocks in view; 0: no rendering benchmark
    std::string soakLog;       // empty: no soak log
    std::string frameLog;      // empty: no frame-time log
    std::string analyticsLog;  // empty: analytics.log in the data folder
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace vg::app
