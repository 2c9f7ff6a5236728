/*
 * Reads timed input events from text, plays them into an Input and writes events back as the same
 * text. Parse checks each line, ParseLine turns its words into an Event through LineParser, and
 * the events are then sorted by time. Pump, called by Input once a frame, plays those that have
 * come due, with _next marking how far it has got. Format is the counterpart of ParseLine, and
 * StepFor gives the recorded length of a frame so that a replay can run on the same clock.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"

namespace vg {

namespace {

// Screen points, mouse deltas and scroll notches beyond this are no real device's and would turn
// the camera and the body they drive into infinities.
constexpr double MaxMagnitude = 1e6;

// Half a microsecond absorbs the float drift of a clock summed from 1/60 s steps.
constexpr double ClockSlack = 5e-7;

// Splitting on whitespace also removes the '\r' of a Windows line end, so the last word of a line
// compares cleanly.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// The words of one line, read by index with word 0 as the time. A bad or missing word ends in a
// DataError that starts with source and line. The source name is held by reference, so it must
// outlive the parser.
class LineParser {
public:
    LineParser(const std::string& source, int line, std::vector<std::string> words)
        : _source(source), _line(line), _words(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw DataError(_source + ":" + std::to_string(_line) + ": " + what);
    }

    size_t Count() const { return _words.size(); }
    // The message quotes the last word, so the list must not be empty; Parse skips blank lines
    // before making a parser.
    const std::string& Word(size_t i) const {
        if (i >= _words.size())
            Fail("missing value after '" + _words.back() + "'");
        return _words[i];
    }

    // The whole word must be a finite number: '1.5x' fails on the leftover 'x', and 'inf' and
    // 'nan' fail the finite test. errno is cleared first because strtod leaves it alone on
    // success.
    double Number(size_t i, const char* what) const {
        const std::string& w = Word(i);
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
            Fail(std::string("bad ") + what + " '" + w + "'");
        return v;
    }

    // Accepts 0 to max only. The default of 1000 is the highest finger id a script can use.
    int Integer(size_t i, const char* what, long max = 1000) const {
        const std::string& w = Word(i);
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0' || errno == ERANGE || v < 0 || v > max)
            Fail(std::string("bad ") + what + " '" + w + "'");
        return static_cast<int>(v);
    }

    float Magnitude(size_t i, const char* what) const {
        double v = Number(i, what);
        if (std::fabs(v) > MaxMagnitude)
            Fail(std::string(what) + " '" + Word(i) + "' is out of range (at most 1000000 either way)");
        return static_cast<float>(v);
    }

    Vector2 Position(size_t i) const { return {Magnitude(i, "x"), Magnitude(i + 1, "y")}; }

    // count is the number of words the line may have, the time included. Too few words are caught
    // by Word, so this looks only for extra ones.
    void ExpectEnd(size_t count) const {
        if (_words.size() > count)
            Fail("unexpected '" + _words[count] + "'");
    }

private:
    const std::string& _source;
    int _line;
    std::vector<std::string> _words;
};

// No return is needed after the last test, since Fail never comes back.
int MouseButtonFromName(const LineParser& p, const std::string& w) {
    if (w == "left" || w == "0")
        return Input::MouseLeft;
    if (w == "right" || w == "1")
        return Input::MouseRight;
    if (w == "middle" || w == "2")
        return Input::MouseMiddle;
    p.Fail("unknown mouse button '" + w + "'");
}

// Beyond any session a player sits through (about 19 days at 60 frames a second).
constexpr long MaxFrame = 100'000'000;
// A frame longer than this is a stalled process, not a frame.
constexpr double MaxStep = 60;

// '120f' gives frame 120 and '2.5' gives 2.5 seconds with frame left at -1, which is how later
// code tells the two apart.
void ParseTime(const LineParser& p, InputScript::Event& e) {
    const std::string& w = p.Word(0);
    // Without this test 'inf' would be taken for a frame because of its last letter; now it goes
    // on to Number and is reported as a bad time.
    const bool numberFirst = std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-' || w[0] == '+';
    if (w.size() > 1 && w.back() == 'f' && numberFirst) {
        std::string digits = w.substr(0, w.size() - 1);
        char* end = nullptr;
        errno = 0;
        long frame = std::strtol(digits.c_str(), &end, 10);
        // strtol would accept a sign, so signs are refused here: '-5f' is a bad frame.
        if (end == digits.c_str() || *end != '\0' || errno == ERANGE || digits[0] == '-' || digits[0] == '+')
            p.Fail("bad frame '" + w + "'");
        if (frame > MaxFrame)
            p.Fail("frame '" + w + "' is out of range (at most 100000000)");
        e.frame = frame;
        // The frame number is copied into time so that Parse can sort both kinds of script by the
        // one field.
        e.time = static_cast<double>(frame);
        return;
    }
    e.time = p.Number(0, "time");
    if (e.time < 0)
        p.Fail("time cannot be negative");
}

// Each device reads its words from index 2 on and closes with ExpectEnd, so a new form needs its
// own word count. '120f mouse click left 400 300' has six words, hence ExpectEnd(6). Format has to
// write whatever is accepted here in the same shape.
InputScript::Event ParseLine(const LineParser& p, int line) {
    InputScript::Event e;
    e.line = line;
    ParseTime(p, e);
    const std::string& device = p.Word(1);
    if (device == "key") {
        const std::string& action = p.Word(2);
        if (action == "down")
            e.action = InputScript::Action::Down;
        else if (action == "up")
            e.action = InputScript::Action::Up;
        else if (action == "tap")
            e.action = InputScript::Action::Press;
        else
            p.Fail("unknown key action '" + action + "' (down, up or tap)");
        auto key = KeyCodeFromName(p.Word(3));
        // Input::SetKey drops None without a word, so a script naming it is refused instead of
        // doing nothing.
        if (!key || *key == KeyCode::None)
            p.Fail("unknown key '" + p.Word(3) + "'");
        e.kind = InputScript::Kind::Key;
        e.key = *key;
        p.ExpectEnd(4);
        return e;
    }
    if (device == "mouse") {
        const std::string& action = p.Word(2);
        if (action == "move" || action == "delta" || action == "warp") {
            e.kind = action == "move"    ? InputScript::Kind::MouseMove
                     : action == "delta" ? InputScript::Kind::MouseDelta
                                         : InputScript::Kind::MouseWarp;
            e.action = InputScript::Action::Move;
            e.position = p.Position(3);
            e.hasPosition = true;
            p.ExpectEnd(5);
            return e;
        }
        if (action == "down")
            e.action = InputScript::Action::Down;
        else if (action == "up")
            e.action = InputScript::Action::Up;
        else if (action == "click")
            e.action = InputScript::Action::Press;
        else
            p.Fail("unknown mouse action '" + action + "' (move, delta, warp, down, up or click)");
        e.kind = InputScript::Kind::MouseButton;
        e.index = MouseButtonFromName(p, p.Word(3));
        // The position is optional but must be whole: with only an x, Position asks for the
        // missing word and fails.
        if (p.Count() > 4) {
            e.position = p.Position(4);
            e.hasPosition = true;
            p.ExpectEnd(6);
        }
        return e;
    }
    if (device == "scroll") {
        e.kind = InputScript::Kind::Scroll;
        // Only the vertical wheel has a place in the format, so x is 0.
        e.position = {0, p.Magnitude(2, "notches")};
        p.ExpectEnd(3);
        return e;
    }
    if (device == "touch") {
        const std::string& action = p.Word(2);
        e.kind = InputScript::Kind::Touch;
        e.index = p.Integer(3, "finger");
        // A cancel has no position, so the line ends after the finger.
        if (action == "cancel") {
            e.action = InputScript::Action::Cancel;
            p.ExpectEnd(4);
            return e;
        }
        if (action == "down")
            e.action = InputScript::Action::Down;
        else if (action == "move")
            e.action = InputScript::Action::Move;
        else if (action == "up")
            e.action = InputScript::Action::Up;
        else
            p.Fail("unknown touch action '" + action + "' (down, move, up or cancel)");
        e.position = p.Position(4);
        e.hasPosition = true;
        p.ExpectEnd(6);
        return e;
    }
    if (device == "focus") {
        const std::string& state = p.Word(2);
        if (state != "in" && state != "out")
            p.Fail("unknown focus '" + state + "' (in or out)");
        e.kind = InputScript::Kind::Focus;
        e.action = state == "in" ? InputScript::Action::Down : InputScript::Action::Up;
        p.ExpectEnd(3);
        return e;
    }
    if (device == "release") {
        if (p.Word(2) != "all")
            p.Fail("unknown release '" + p.Word(2) + "' (all)");
        e.kind = InputScript::Kind::Release;
        e.action = InputScript::Action::Up;
        p.ExpectEnd(3);
        return e;
    }
    if (device == "window") {
        e.kind = InputScript::Kind::Window;
        e.action = InputScript::Action::Move;
        int width = p.Integer(2, "width", 16384), height = p.Integer(3, "height", 16384);
        // Integer lets 0 through, and Input::SetScreenSize would throw on it in the middle of a
        // replay.
        if (width == 0 || height == 0)
            p.Fail("the window must be at least 1 x 1 pixels");
        e.position = {static_cast<float>(width), static_cast<float>(height)};
        p.ExpectEnd(4);
        return e;
    }
    if (device == "step") {
        // Step lengths are looked up by frame number, so a step timed in seconds could not be
        // found again.
        if (e.frame < 0)
            p.Fail("a step needs a frame time ('120f step 0.0166667')");
        e.kind = InputScript::Kind::Step;
        e.action = InputScript::Action::Move;
        double seconds = p.Number(2, "step");
        // Zero is refused as well as negative lengths.
        if (!(seconds > 0) || seconds > MaxStep)
            p.Fail("step '" + p.Word(2) + "' is out of range (more than 0, at most 60 seconds)");
        e.seconds = static_cast<float>(seconds);
        p.ExpectEnd(3);
        return e;
    }
    p.Fail("unknown device '" + device + "' (key, mouse, scroll, touch, focus, release, window or step)");
}

}  // namespace

InputScript InputScript::Load(const std::string& path) {
    std::error_code error;
    // Opening a folder as a stream can succeed on some systems and then read as empty text. With
    // the error code overload a missing path does not throw here and falls to the open check
    // below.
    if (std::filesystem::is_directory(path, error))
        throw DataError(path + ": is a folder, not an input script");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path + ": cannot open input script");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Takes the text line by line, then orders what it found. Blank lines and lines starting with '#'
// carry no event but still count, so the line numbers in messages match the file.
InputScript InputScript::Parse(std::string_view text, const std::string& sourceName) {
    InputScript script;
    // In a recording an unfinished last line is cut off. If there is no line end at all, rfind
    // gives npos, npos + 1 wraps to 0 and nothing is left to parse.
    const bool recording = text.substr(0, RecordingMark.size()) == RecordingMark;
    // A killed recorder may have written part of its last line.
    if (recording && !text.empty() && text.back() != '\n')
        text = text.substr(0, text.rfind('\n') + 1);
    int line = 0;
    int firstTimedLine = 0;
    bool timed = false;
    size_t eventsWhole = 0;  // events up to the last step line
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        ++line;
        start = end + 1;
        // A byte that is not text would garble the message that quotes it.
        for (size_t column = 0; column < raw.size(); ++column) {
            auto byte = static_cast<unsigned char>(raw[column]);
            // Bytes from 0x80 up pass, so UTF-8 text is accepted. The test comes before the
            // comment check and so covers comment lines too.
            if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02x", byte);
                throw DataError(sourceName + ":" + std::to_string(line) + ": not a text file (byte " + hex +
                                " at column " + std::to_string(column + 1) + ")");
            }
        }
        std::vector<std::string> words = Words(raw);
        if (words.empty() || words[0][0] == '#')
            continue;
        LineParser parser(sourceName, line, std::move(words));
        Event e = ParseLine(parser, line);
        const bool inFrames = e.frame >= 0;
        // The first timed line settles whether the script runs in frames or seconds. Mixing them
        // would break the sort, which compares frame numbers and seconds in the same field.
        if (!timed) {
            timed = true;
            firstTimedLine = line;
            script._inFrames = inFrames;
        } else if (inFrames != script._inFrames) {
            parser.Fail(std::string("times in ") + (inFrames ? "frames" : "seconds") + " after times in " +
                        (inFrames ? "seconds" : "frames") + " on line " + std::to_string(firstTimedLine) +
                        " (one script uses one or the other)");
        }
        if (e.kind == Kind::Step) {
            script._steps.emplace_back(e.frame, e.seconds);
            // The highest step frame plus one: steps for frames 0 to 119 give 120, in whatever
            // order they are written.
            script._frameCount = std::max(script._frameCount, e.frame + 1);
            // A count in file order, so the list must be cut to it before the sort. With three
            // events before the last step line and two after it, a recording keeps three.
            eventsWhole = script._events.size();
            continue;
        }
        script._events.push_back(e);
        if (!recording)
            eventsWhole = script._events.size();
    }
    // Events after the last step line of a recording were never followed by their frame's end.
    script._events.resize(recording ? eventsWhole : script._events.size());
    // Lines may be written out of order; equal times keep file order.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    // StepFor searches this list by halves and depends on the order. If a frame has two steps, the
    // stable sort keeps the earlier line first and that one is found.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return script;
}

namespace {

// Nine significant digits read back as the same float.
std::string Exact(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

std::string Point(Vector2 p) {
    return Exact(p.x) + " " + Exact(p.y);
}

const char* ButtonName(int button) {
    switch (button) {
        case Input::MouseLeft:
            return "left";
        case Input::MouseRight:
            return "right";
        default:
            return "middle";
    }
}

// press is the word for an action that is neither Down nor Up: 'tap' for keys, 'click' for mouse
// buttons.
const char* PressName(InputScript::Action a, const char* press) {
    return a == InputScript::Action::Down ? "down" : a == InputScript::Action::Up ? "up" : press;
}

}  // namespace

// The frame passed in is written, not the event's own time, so an event played from a script timed
// in seconds is recorded in frames. A left button going down in frame 12 without a position
// becomes '12f mouse down left'.
std::string InputScript::Format(const Event& e, long frame) {
    std::string line = std::to_string(frame) + "f ";
    switch (e.kind) {
        case Kind::Key:
            return line + "key " + PressName(e.action, "tap") + " " + std::string(KeyCodeName(e.key));
        case Kind::MouseMove:
            return line + "mouse move " + Point(e.position);
        case Kind::MouseDelta:
            return line + "mouse delta " + Point(e.position);
        case Kind::MouseWarp:
            return line + "mouse warp " + Point(e.position);
        case Kind::MouseButton:
            line += std::string("mouse ") + PressName(e.action, "click") + " " + ButtonName(e.index);
            // Input::SetMouseButton sets no position, so in a recording the place of a click comes
            // from the mouse lines before it.
            return e.hasPosition ? line + " " + Point(e.position) : line;
        case Kind::Scroll:
            return line + "scroll " + Exact(e.position.y);
        case Kind::Touch: {
            const char* action = e.action == Action::Down   ? "down"
                                 : e.action == Action::Up   ? "up"
                                 : e.action == Action::Move ? "move"
                                                            : "cancel";
            line += std::string("touch ") + action + " " + std::to_string(e.index);
            return e.action == Action::Cancel ? line : line + " " + Point(e.position);
        }
        case Kind::Focus:
            return line + (e.action == Action::Down ? "focus in" : "focus out");
        case Kind::Release:
            return line + "release all";
        case Kind::Window:
            return line + "window " + std::to_string(static_cast<int>(e.position.x)) + " " +
                   std::to_string(static_cast<int>(e.position.y));
        case Kind::Step:
            return line + "step " + Exact(e.seconds);
    }
    return line;
}

float InputScript::StepFor(long frame, float fallback) const {
    // Finds the first step at or after the frame, which may belong to a later one. With steps for
    // 0, 1 and 3, a search for 2 lands on 3, the equality test fails and the fallback is used.
    auto it = std::lower_bound(_steps.begin(), _steps.end(), frame,
                               [](const auto& step, long f) { return step.first < f; });
    return it != _steps.end() && it->first == frame ? it->second : fallback;
}

// An event whose moment has passed is still due, so one that falls between two frames plays in the
// later frame. With the slack, an event at 0.5 s is due when the clock has summed to 0.4999999.
bool InputScript::Due(const Event& e, const Input& input) const {
    if (e.frame >= 0)
        return e.frame <= input.FrameIndex();
    return e.time <= input.Now() + ClockSlack;
}

// Stops at the first event that is not due, which is enough because the events are sorted. _next
// only moves forward here, so an event is not played twice.
void InputScript::Pump(Input& input) {
    while (_next < _events.size() && Due(_events[_next], input))
        Play(_events[_next++], input);
}

// Turns an event into Input's feeding calls. They take effect at once because Input calls Pump
// while it is pumping.
void InputScript::Play(const Event& e, Input& input) {
    switch (e.kind) {
        case Kind::Key:
            // A Press passes both tests and so goes down and up in one frame. Input holds the
            // release back until the next frame, so the tap still reads as held in this one.
            if (e.action != Action::Up)
                input.SetKey(e.key, true);
            if (e.action != Action::Down)
                input.SetKey(e.key, false);
            return;
        case Kind::MouseMove:
            input.MoveMouseTo(e.position);
            return;
        case Kind::MouseDelta:
            input.AddMouseDelta(e.position);
            return;
        case Kind::MouseWarp:
            input.WarpMouse(e.position);
            return;
        case Kind::Focus:
            input.SetFocused(e.action == Action::Down);
            return;
        case Kind::Release:
            input.ReleaseAll();
            return;
        case Kind::Window:
            input.SetScreenSize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
            return;
        // Parse puts steps in their own list, so none reaches this point through Pump.
        case Kind::Step:
            return;
        case Kind::MouseButton:
            // The pointer moves first, so the press happens at the given place; a touch driven by
            // the mouse begins at the position known at that moment. The move counts as mouse
            // motion.
            if (e.hasPosition)
                input.MoveMouseTo(e.position);
            if (e.action != Action::Up)
                input.SetMouseButton(e.index, true);
            if (e.action != Action::Down)
                input.SetMouseButton(e.index, false);
            return;
        case Kind::Scroll:
            input.Scroll(e.position);
            return;
        case Kind::Touch:
            switch (e.action) {
                case Action::Down:
                    input.TouchBegan(e.index, e.position);
                    return;
                case Action::Move:
                    input.TouchMoved(e.index, e.position);
                    return;
                case Action::Up:
                    input.TouchEnded(e.index, e.position);
                    return;
                default:
                    input.TouchCanceled(e.index);
                    return;
            }
    }
}

}  // namespace vg
