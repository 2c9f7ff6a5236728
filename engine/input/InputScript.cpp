#include "engine/input/InputScript.h"

#include <algorithm>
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

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

class LineParser {
public:
    LineParser(const std::string& source, int line, std::vector<std::string> words)
        : _source(source), _line(line), _words(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw DataError(_source + ":" + std::to_string(_line) + ": " + what);
    }

    size_t Count() const { return _words.size(); }
    const std::string& Word(size_t i) const {
        if (i >= _words.size())
            Fail("missing value after '" + _words.back() + "'");
        return _words[i];
    }

    double Number(size_t i, const char* what) const {
        const std::string& w = Word(i);
        char* end = nullptr;
        errno = 0;
        double v = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
            Fail(std::string("bad ") + what + " '" + w + "'");
        return v;
    }

    int Integer(size_t i, const char* what) const {
        const std::string& w = Word(i);
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0' || errno == ERANGE || v < 0 || v > 1000)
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

    void ExpectEnd(size_t count) const {
        if (_words.size() > count)
            Fail("unexpected '" + _words[count] + "'");
    }

private:
    const std::string& _source;
    int _line;
    std::vector<std::string> _words;
};

int MouseButtonFromName(const LineParser& p, const std::string& w) {
    if (w == "left" || w == "0")
        return Input::MouseLeft;
    if (w == "right" || w == "1")
        return Input::MouseRight;
    if (w == "middle" || w == "2")
        return Input::MouseMiddle;
    p.Fail("unknown mouse button '" + w + "'");
}

InputScript::Event ParseLine(const LineParser& p, int line) {
    InputScript::Event e;
    e.line = line;
    e.time = p.Number(0, "time");
    if (e.time < 0)
        p.Fail("time cannot be negative");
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
        if (!key || *key == KeyCode::None)
            p.Fail("unknown key '" + p.Word(3) + "'");
        e.kind = InputScript::Kind::Key;
        e.key = *key;
        p.ExpectEnd(4);
        return e;
    }
    if (device == "mouse") {
        const std::string& action = p.Word(2);
        if (action == "move" || action == "delta") {
            e.kind = action == "move" ? InputScript::Kind::MouseMove : InputScript::Kind::MouseDelta;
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
            p.Fail("unknown mouse action '" + action + "' (move, delta, down, up or click)");
        e.kind = InputScript::Kind::MouseButton;
        e.index = MouseButtonFromName(p, p.Word(3));
        if (p.Count() > 4) {
            e.position = p.Position(4);
            e.hasPosition = true;
            p.ExpectEnd(6);
        }
        return e;
    }
    if (device == "scroll") {
        e.kind = InputScript::Kind::Scroll;
        e.position = {0, p.Magnitude(2, "notches")};
        p.ExpectEnd(3);
        return e;
    }
    if (device == "touch") {
        const std::string& action = p.Word(2);
        e.kind = InputScript::Kind::Touch;
        e.index = p.Integer(3, "finger");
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
    p.Fail("unknown device '" + device + "' (key, mouse, scroll or touch)");
}

}  // namespace

InputScript InputScript::Load(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw DataError(path + ": is a folder, not an input script");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path + ": cannot open input script");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

InputScript InputScript::Parse(std::string_view text, const std::string& sourceName) {
    InputScript script;
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        ++line;
        start = end + 1;
        // A byte that is not text would garble the message that quotes it.
        for (size_t column = 0; column < raw.size(); ++column) {
            auto byte = static_cast<unsigned char>(raw[column]);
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
        script._events.push_back(ParseLine(parser, line));
        if (end == text.size())
            break;
    }
    // Lines may be written out of order; equal times keep file order.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return script;
}

void InputScript::Pump(Input& input) {
    while (_next < _events.size() && _events[_next].time <= input.Now() + ClockSlack)
        Play(_events[_next++], input);
}

void InputScript::Play(const Event& e, Input& input) {
    switch (e.kind) {
        case Kind::Key:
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
        case Kind::MouseButton:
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
