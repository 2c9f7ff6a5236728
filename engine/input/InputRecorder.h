// Captures what an Input is fed as a recording: the input-script format timed in frames, each frame
// closed by its step line and written to the file in one piece as soon as it ends, so a killed run
// keeps every frame it finished.
#pragma once

#include <string>
#include <vector>

#include "engine/input/IInputListener.h"

namespace vg {

class InputRecorder final : public IInputListener {
public:
    // headerLines ("scene: Sandbox") go at the file's top as comments, after the recording mark.
    explicit InputRecorder(std::vector<std::string> headerLines);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void OnInput(const InputEvent& event, long frame) override;
    // A comment line ("check 3 ...") in the frame being played.
    void AddComment(const std::string& text);
    // Closes frame `frame`, which lasted `seconds`; a file being written gets the frame at once.
    void EndFrame(long frame, float seconds);

    // Writes the header and every frame so far into a new file at path, then each frame as it ends;
    // a file that cannot be created throws DataError naming it. Extra header lines come after the
    // others ("started: frame 120 (F9)").
    void Start(const std::string& path, const std::vector<std::string>& extraHeader = {});
    // Writes a last comment and closes the file; the frames go on being kept for a later Start.
    void Stop();
    bool Writing() const { return _fd >= 0; }
    const std::string& Path() const { return _path; }
    // Off: finished frames are not kept for a later Start (nobody will ask), only written.
    void SetKeepFrames(bool keep) { _keepFrames = keep; }
    // Bytes the kept frames take.
    size_t KeptBytes() const;

private:
    // Finished frames as kept: text, or a run of frames with nothing but the same length, which a
    // long quiet session would otherwise fill memory with.
    struct Kept {
        std::string text;
        long first = 0, last = -1;
        float seconds = 0;
    };
    void Keep(long frame, float seconds, bool quiet);
    std::string KeptText() const;
    void Write(const std::string& text);

    std::vector<std::string> _headerLines;
    std::vector<Kept> _kept;
    std::string _frame;  // lines of the frame being played
    bool _keepFrames = true;
    long _lastFrame = -1;
    std::string _path;
    int _fd = -1;
};

}  // namespace vg
