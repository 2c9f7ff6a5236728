// F9 starts and stops writing the run's recording into the data folder's recordings/ under a
// timestamped name, with the "REC" mark shown meanwhile. The file holds the whole run from its
// first frame, so that it replays from the start to the moment F9 stopped it.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameLoop.h"

namespace vg {
class GameObject;
}

namespace vg::app {

class RecordKey final : public IFrameSystem {
public:
    // Registered after the input, so the frame's keys are already read. The mark is borrowed.
    RecordKey(const Input& input, InputRecorder& recorder, std::string dataDir, GameObject* mark);

    void BeginFrame(float) override;
    // F9 as the player presses it.
    void Toggle();

    // Where a recording started at this wall-clock moment goes (the clock names the file, nothing more).
    static std::string FileNameFor(const std::string& folder);

private:
    const Input& _input;
    InputRecorder& _recorder;
    std::string _dataDir;
    Ref<GameObject> _mark;
};

}  // namespace vg::app
