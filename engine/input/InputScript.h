// A recorded timeline of key, mouse and touch events played into Input, for demos and scene tests
// (`--input-script FILE`); it feeds the same devices in the window and headless.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/IInputFeed.h"
#include "engine/input/KeyCode.h"

namespace vg {

// Text format, one event per line; blank lines and lines starting with '#' are ignored:
//   <time> key down|up|tap <KeyName>            e.g. "0.50 key down W", "2 key tap Space"
//   <time> mouse move <x> <y>                   absolute pointer position
//   <time> mouse delta <dx> <dy>                relative motion (a locked cursor)
//   <time> mouse down|up|click <button> [<x> <y>]   button: left|right|middle or 0|1|2;
//                                               with x y the pointer moves there first
//   <time> scroll <notches>                     wheel, positive away from the user
//   <time> touch down|move|up <finger> <x> <y>  e.g. "1.2 touch down 0 100 100"
//   <time> touch cancel <finger>
// Times are seconds on the input clock (unscaled game time: a headless run steps it by its fixed
// frame delta, so a script replays the same way every run). An event plays in the first frame whose
// clock has reached its time; events of one frame play in file order. "tap" and "click" press and
// release at once: held for that frame, released in the next. Positions are pixels, origin
// bottom-left. Key names as KeyCodeFromName takes them ("W", "Space", "LeftShift", "1", "Esc").
// A line that does not parse fails the whole script with "<file>:<line>: <what is wrong>".
class InputScript final : public IInputFeed {
public:
    enum class Kind { Key, MouseMove, MouseDelta, MouseButton, Scroll, Touch };
    enum class Action { Down, Up, Press, Move, Cancel };
    struct Event {
        double time = 0;
        Kind kind = Kind::Key;
        Action action = Action::Down;
        KeyCode key = KeyCode::None;
        int index = 0;  // mouse button or finger id
        Vector2 position;
        bool hasPosition = false;
        int line = 0;
    };

    // Throws DataError naming the file (and line) when the file is missing or a line is bad.
    static InputScript Load(const std::string& path);
    static InputScript Parse(std::string_view text, const std::string& sourceName = "<input script>");

    void Pump(Input& input) override;

    const std::vector<Event>& Events() const { return _events; }
    bool Finished() const { return _next >= _events.size(); }
    // Time of the last event.
    double Duration() const { return _events.empty() ? 0.0 : _events.back().time; }

private:
    static void Play(const Event& e, Input& input);

    std::vector<Event> _events;
    size_t _next = 0;
};

}  // namespace vg
