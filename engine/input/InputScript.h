// A recorded timeline of key, mouse and touch events played into Input, for demos and scene tests
// (`--input-script FILE`); it feeds the same devices in the window and headless.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/IInputFeed.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace vg {

// Text format, one event per line; blank lines and lines starting with '#' are ignored:
//   <time> key down|up|tap <KeyName>            e.g. "0.50 key down W", "2 key tap Space"
//   <time> mouse move <x> <y>                   absolute pointer position
//   <time> mouse delta <dx> <dy>                relative motion (a locked cursor)
//   <time> mouse warp <x> <y>                   the pointer put there without motion
//   <time> mouse down|up|click <button> [<x> <y>]   button: left|right|middle or 0|1|2;
//                                               with x y the pointer moves there first
//   <time> scroll <notches>                     wheel, positive away from the user
//   <time> touch down|move|up <finger> <x> <y>  e.g. "1.2 touch down 0 100 100"
//   <time> touch cancel <finger>
//   <time> focus in|out                         the window comes back or goes to the background
//                                               (out lets go of every key, button and finger)
//   <time> release all                          lets go of every key, button and finger
//   <time> window <width> <height>              the drawing surface's new size in pixels
//   <frame>f step <seconds>                     frame <frame> lasted <seconds> (recordings)
// Times are seconds on the input clock (unscaled game time: a headless run steps it by its fixed
// frame delta, so a script replays the same way every run), or frame numbers written "<n>f"
// ("120f key down W" plays in frame 120; the first frame is 0); one script uses one or the other.
// An event plays in the first frame whose clock has reached its time; events of one frame play in
// file order. "tap" and "click" press and release at once: held for that frame, released in the
// next. Positions are pixels, origin bottom-left. Key names as KeyCodeFromName takes them ("W",
// "Space", "LeftShift", "1", "Esc").
// A recording (first line "# voxelgard recording") ends every frame with its step line and may be
// cut off by a killed run: its last line without a line end, and the events after its last step
// line, belong to a frame that was never finished and are left out.
// A line that does not parse fails the whole script with "<file>:<line>: <what is wrong>".
class InputScript final : public IInputFeed {
public:
    using Kind = InputEvent::Kind;
    using Action = InputEvent::Action;
    using Event = InputEvent;
    static constexpr std::string_view RecordingMark = "# voxelgard recording";

    // Throws DataError naming the file (and line) when the file is missing or a line is bad.
    static InputScript Load(const std::string& path);
    static InputScript Parse(std::string_view text, const std::string& sourceName = "<input script>");
    // The line that Parse reads back as this event, at this frame (no line end).
    static std::string Format(const Event& event, long frame);

    void Pump(Input& input) override;

    // Step lines are not played: they are read by whoever runs the frames.
    const std::vector<Event>& Events() const { return _events; }
    bool Finished() const { return _next >= _events.size(); }
    // Time of the last event (seconds; the frame number in a script timed in frames).
    double Duration() const { return _events.empty() ? 0.0 : _events.back().time; }
    bool InFrames() const { return _inFrames; }
    // Frames a recording holds: one more than its last step line's frame; 0 without step lines.
    long FrameCount() const { return _frameCount; }
    // The recorded length of that frame; fallback where no step line gives one.
    float StepFor(long frame, float fallback) const;

private:
    static void Play(const Event& e, Input& input);
    bool Due(const Event& e, const Input& input) const;

    std::vector<Event> _events;
    std::vector<std::pair<long, float>> _steps;  // frame and its length, by frame
    size_t _next = 0;
    bool _inFrames = false;
    long _frameCount = 0;
};

}  // namespace vg
