/*
 * Builds a text recording from the events an Input reports. Event and comment lines gather in
 * _frame until EndFrame adds the step line, writes the whole frame to the open file and files it
 * under _kept. Start writes the kept frames after the header, so a recording begun late still has
 * its beginning; Stop closes the file and leaves _kept alone.
 */
#include "engine/input/InputRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace vg {

InputRecorder::InputRecorder(std::vector<std::string> headerLines) : _headerLines(std::move(headerLines)) {}

InputRecorder::~InputRecorder() {
    Stop();
}

void InputRecorder::OnInput(const InputEvent& event, long frame) {
    _frame += InputScript::Format(event, frame);
    _frame += '\n';
}

void InputRecorder::AddComment(const std::string& text) {
    _frame += "# " + text + "\n";
}

namespace {

std::string StepLine(long frame, float seconds) {
    InputEvent step;
    step.kind = InputEvent::Kind::Step;
    step.seconds = seconds;
    return InputScript::Format(step, frame) + "\n";
}

}  // namespace

void InputRecorder::EndFrame(long frame, float seconds) {
    // Must be taken before the step line is added, after which _frame is never empty.
    const bool quiet = _frame.empty();
    _frame += StepLine(frame, seconds);
    _lastFrame = frame;
    if (Writing())
        Write(_frame);
    if (_keepFrames)
        Keep(frame, seconds, quiet);
    _frame.clear();
}

// Quiet frames 10 to 500 of equal length become one entry with first 10 and last 500. Another
// length, a gap or a busy frame starts a new entry.
void InputRecorder::Keep(long frame, float seconds, bool quiet) {
    if (quiet) {
        if (!_kept.empty() && _kept.back().text.empty() && _kept.back().last == frame - 1 &&
            _kept.back().seconds == seconds) {
            _kept.back().last = frame;
            return;
        }
        _kept.push_back({{}, frame, frame, seconds});
        return;
    }
    if (_kept.empty() || !_kept.back().text.empty())
        _kept.push_back({});
    _kept.back().text += _frame;
}

std::string InputRecorder::KeptText() const {
    std::string text;
    for (const Kept& k : _kept) {
        text += k.text;
        // Text entries keep the default first 0 and last -1, so this loop adds nothing after them;
        // their step lines are already in the text.
        for (long f = k.first; f <= k.last; ++f)
            text += StepLine(f, k.seconds);
    }
    return text;
}

size_t InputRecorder::KeptBytes() const {
    size_t bytes = _kept.capacity() * sizeof(Kept);
    for (const Kept& k : _kept)
        bytes += k.text.capacity();
    return bytes;
}

void InputRecorder::Start(const std::string& path, const std::vector<std::string>& extraHeader) {
    Stop();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw DataError(path + ": cannot write the recording (" + std::strerror(errno) + ")");
    _fd = fd;
    _path = path;
    std::string head = std::string(InputScript::RecordingMark) + "\n";
    for (const std::string& line : _headerLines)
        head += "# " + line + "\n";
    for (const std::string& line : extraHeader)
        head += "# " + line + "\n";
    Write(head + KeptText());
}

void InputRecorder::Stop() {
    if (!Writing())
        return;
    // Frames count from 0, so a last frame of 119 makes 120.
    Write("# end: " + std::to_string(_lastFrame + 1) + " frames\n");
    ::close(_fd);
    _fd = -1;
}

void InputRecorder::Write(const std::string& text) {
    // One write per frame: what the kernel has taken survives the process being killed.
    size_t done = 0;
    // A write may take only part of the text, so the loop continues from what was taken.
    while (done < text.size()) {
        ssize_t n = ::write(_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Log::Error("Recording {0}: cannot write ({1}); the recording stops here", _path,
                       std::strerror(errno));
            ::close(_fd);
            _fd = -1;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace vg
