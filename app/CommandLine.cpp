/*
 * Turns the argument list into options or a single error message. One pass matches each argument
 * against the known names; an option with a value takes the following argument and moves the index
 * past it, and the first bad argument ends the parse. A repeated option overwrites its earlier
 * value. Conflicts between options are checked after the pass, so the order they were typed in
 * does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace vg::app {

namespace {
// Keeps the frame count later derived from the seconds well inside a 64-bit long: at 60 frames a
// second, 1e9 seconds is 6e10 frames.
constexpr double MaxSeconds = 1e9;

// Succeeds only when the whole text is one number. from_chars skips no leading space and stops at
// the first character it cannot use, so "12ms" reads 12 but leaves ptr short of end and is
// refused. A number too large for T is refused through ec.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. Each side must be from 64 to 16384. w and h may already be changed when
// this returns false, so they mean nothing then.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 16384 && h <= 16384;
}
}  // namespace

std::string UsageText() {
    return "Usage: voxelgard [options]\n"
           "  --headless            run without a window or sound\n"
           "  --scene NAME          start in a scene (MainMenu, BedWars, Sandbox, Obby, OnlyUp)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds N           stop after N seconds of game time\n"
           "  --seed N              seed every random choice\n"
           "  --data-dir DIR        keep settings and saves in DIR\n"
           "  --controls MODE       touch or keyboard (default: follows the device)\n"
           "  --input-script FILE   play scripted input\n"
           "  --record FILE         record every input event of the run into FILE, as it goes\n"
           "  --replay FILE         play a recording with its scene, seed, controls and window\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --window WxH          window size (default 1280x720)\n"
           "  --stats               show frame time and draw count (F3 toggles them)\n"
           "  --trace-bots          log each bot task's status changes (reading a misbehaving tree)\n"
           "  --no-vsync            draw as fast as possible instead of once per display refresh\n"
           "  --bench-render N      print frames per second with about N blocks in view\n"
           "  --soak-log FILE       write memory and object counts to FILE every minute of game time\n"
           "  --frame-log FILE      write each frame's time in milliseconds to FILE\n"
           "  --analytics-log FILE  write what the analytics services are told to FILE\n"
           "                        (default: analytics.log in the data folder)\n"
           "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of the result with the error set. Options parsed before the bad argument stay
    // in it, so a caller must look at error before using them.
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the current option's value and advances i, so the loop does
        // not read it as an option itself. Text starting with "--" counts as a missing value:
        // "--record --stats" is refused instead of recording to a file called "--stats". A single
        // dash passes, so "--frames -5" gets as far as the range check and is refused there.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty())
                return fail("--scene needs a scene name");
        } else if (a == "--frames") {
            long n = 0;
            // With no value after the option, v is still empty and the message ends in got ''.
            if (!value(v) || !ParseNumber(v, n) || n < 0)
                return fail("--frames needs a whole number of frames, got '" + v + "'");
            o.frames = n;
        } else if (a == "--seconds") {
            // The run counts frames: infinity and other uncountable spans are refused.
            double s = 0;
            // The range is tested as a negated "inside" so that NaN, which from_chars can read and
            // which fails both comparisons, is refused as well.
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0 && s <= MaxSeconds))
                return fail("--seconds needs a number of seconds from 0 to 1000000000, got '" + v + "'");
            o.seconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            // from_chars accepts no minus sign for an unsigned type, so "-1" fails here instead of
            // wrapping to a huge seed.
            if (!value(v) || !ParseNumber(v, s))
                return fail("--seed needs a whole non-negative number, got '" + v + "'");
            o.seed = s;
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return fail("--data-dir needs a folder");
        } else if (a == "--controls") {
            if (!value(o.controls) || (o.controls != "touch" && o.controls != "keyboard"))
                return fail("--controls must be touch or keyboard");
        } else if (a == "--input-script") {
            if (!value(o.inputScript))
                return fail("--input-script needs a file");
        } else if (a == "--record") {
            if (!value(o.record))
                return fail("--record needs a file");
        } else if (a == "--replay") {
            if (!value(o.replay))
                return fail("--replay needs a recording");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return fail("--screenshot needs a file");
        } else if (a == "--trace-bots") {
            o.traceBots = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--no-vsync") {
            o.vsync = false;
        } else if (a == "--bench-render") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > 10000000)
                return fail("--bench-render needs a number of blocks, got '" + v + "'");
            o.benchRender = n;
        } else if (a == "--analytics-log") {
            if (!value(o.analyticsLog))
                return fail("--analytics-log needs a file");
        } else if (a == "--soak-log") {
            if (!value(o.soakLog))
                return fail("--soak-log needs a file");
        } else if (a == "--frame-log") {
            if (!value(o.frameLog) || o.frameLog.empty())
                return fail("--frame-log needs a file");
        } else if (a == "--window") {
            if (!value(v) || !ParseWindowSize(v, o.windowWidth, o.windowHeight))
                return fail("--window needs a size like 1280x720, got '" + v + "'");
            // Recorded separately because a typed 1280x720 looks the same as the default.
            o.windowGiven = true;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    // A recording is the run's whole input: another script on top would make a different run.
    if (!o.replay.empty() && !o.inputScript.empty())
        return fail("--replay and --input-script cannot be used together");
    // Without the first test two unset paths would compare equal and a run with neither option
    // would be refused.
    if (!o.replay.empty() && o.replay == o.record)
        return fail("--record cannot write over the recording that --replay plays");
    // The log is written from the first frame: it must not wipe a file the run reads or writes.
    if (!o.frameLog.empty()) {
        // frameLog is not empty here, so options left unset cannot match it.
        for (const std::string* other :
             {&o.inputScript, &o.replay, &o.record, &o.soakLog, &o.analyticsLog, &o.screenshot})
            if (*other == o.frameLog)
                return fail("--frame-log cannot write over " + o.frameLog + ", which the run already uses");
    }
    return r;
}

}  // namespace vg::app
