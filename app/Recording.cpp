/*
 * Turns a run's settings and checksums into comment lines and reads them back. Load takes in the
 * whole file and passes it to Parse, which lets InputScript read the input and then walks the same
 * text itself for the "#" lines. FillIn is applied afterwards to put the stored settings into the
 * options. The writers and Parse share one format, so a change to either needs the other.
 */
#include "app/Recording.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace vg::app {

namespace {

constexpr const char* CheckKey = "check:";

// Succeeds only if the whole text is one number in range: "12x", " 12" and an empty string fail. A
// failed call may still have changed out, as "12x" stores 12.
template <typename T>
bool Number(const std::string& text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at any run of whitespace, so a blank line gives no words and a carriage return at the
// line's end disappears.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

}  // namespace

std::vector<std::string> Recording::HeaderLines(const std::string& scene, uint64_t seed, bool touch,
                                                int width, int height) {
    return {"scene: " + scene, "seed: " + std::to_string(seed),
            std::string("controls: ") + (touch ? "touch" : "keyboard"),
            "window: " + std::to_string(width) + "x" + std::to_string(height)};
}

std::string Recording::Hex(uint64_t checksum) {
    // Sixteen digits and the terminator need 17 bytes. The zero padding matters because Parse
    // insists on the full width: 255 becomes 00000000000000ff.
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum));
    return hex;
}

// With the "#" in front this makes the seven words Parse expects, in the same order.
std::string Recording::CheckLine(const RecordedCheck& check) {
    return std::string(CheckKey) + " second " + std::to_string(check.second) + " frame " +
           std::to_string(check.frame) + " " + Hex(check.checksum);
}

Recording Recording::Load(const std::string& path) {
    std::error_code error;
    // Opening a folder as a stream can succeed on Linux, so it is ruled out first. With the error
    // code a missing path does not throw here and reaches the open check below.
    if (std::filesystem::is_directory(path, error))
        throw DataError(path + ": is a folder, not a recording");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path + ": cannot open the recording");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

Recording Recording::Parse(const std::string& text, const std::string& path) {
    if (text.rfind(InputScript::RecordingMark, 0) != 0)
        throw DataError(path + ": not a recording (its first line is not '" +
                        std::string(InputScript::RecordingMark) + "')");
    Recording r;
    // Has to come before the loop, which holds each check against this script's frame count.
    r._script = InputScript::Parse(text, path);
    // As the script reads it: a last line without its line end was cut off by a killed run.
    const std::string whole = text.back() == '\n' ? text : text.substr(0, text.rfind('\n') + 1);
    bool header = true;
    int lineNumber = 0;
    std::istringstream lines(whole);
    std::string line;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so that errors give the line's true place in the
        // file.
        ++lineNumber;
        auto fail = [&](const std::string& what) {
            throw DataError(path + ":" + std::to_string(lineNumber) + ": " + what);
        };
        std::vector<std::string> w = Words(line);
        if (w.empty())
            continue;
        // The first input line ends the header for good. Later settings are ignored, while check
        // lines are still read throughout the file.
        if (w[0] != "#") {
            header = false;
            continue;
        }
        if (w.size() < 2)
            continue;
        const std::string& key = w[1];
        if (key == CheckKey) {
            RecordedCheck c;
            // The word count is tested first because the other tests index into w. The checksum's
            // length is tested apart, since Number would also take a short "ff". With 180 whole
            // frames a check at frame 179 is kept and one at 180 dropped; a repeated frame keeps
            // its last check.
            if (w.size() != 7 || w[2] != "second" || w[4] != "frame" || !Number(w[3], c.second) ||
                !Number(w[5], c.frame) || w[6].size() != 16 || !Number(w[6], c.checksum, 16))
                fail("bad check line (want '# check: second N frame F <16 hex digits>')");
            // A check after the last whole frame belongs to a frame that was cut off.
            if (c.frame < r._script.FrameCount())
                r._checks[c.frame] = c;
            continue;
        }
        // A setting is exactly "#", a key and one word. Other comments, and keys not known below,
        // pass without an error.
        if (!header || w.size() != 3)
            continue;
        const std::string& value = w[2];
        if (key == "scene:") {
            r._scene = value;
        } else if (key == "seed:") {
            uint64_t seed = 0;
            if (!Number(value, seed))
                fail("bad seed '" + value + "' (a whole non-negative number)");
            r._seed = seed;
        } else if (key == "controls:") {
            if (value != "touch" && value != "keyboard")
                fail("bad controls '" + value + "' (touch or keyboard)");
            r._controls = value;
        } else if (key == "window:") {
            // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails
            // because "720x2" is not a number. Both sides may be 64 to 16384 inclusive.
            auto x = value.find('x');
            int width = 0, height = 0;
            if (x == std::string::npos || !Number(value.substr(0, x), width) ||
                !Number(value.substr(x + 1), height) || width < 64 || height < 64 || width > 16384 ||
                height > 16384)
                fail("bad window '" + value + "' (a size like 1280x720)");
            r._window = {width, height};
        }
    }
    if (r._script.FrameCount() == 0)
        throw DataError(path + ": the recording holds no whole frame");
    return r;
}

// Each setting is filled in on its own. An empty string marks scene and controls as not given;
// seed and window have flags, as a number alone cannot tell. A setting the recording lacks leaves
// the option as it was.
void Recording::FillIn(Options& options) const {
    if (options.scene.empty())
        options.scene = _scene;
    if (options.controls.empty())
        options.controls = _controls;
    if (!options.seedGiven && _seed)
        options.seed = *_seed;
    if (!options.windowGiven && _window) {
        options.windowWidth = _window->first;
        options.windowHeight = _window->second;
    }
}

}  // namespace vg::app
