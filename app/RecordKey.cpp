/*
 * Polls one key a frame and uses it to start or stop the borrowed InputRecorder. Which of the two
 * happens depends on the recorder's own Writing(), so no second flag can drift from it. A start
 * creates the folder, picks an unused file name and opens the recording there; afterwards the mark
 * is set from the recorder's state.
 */
#include "app/RecordKey.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace vg::app {

RecordKey::RecordKey(const Input& input, InputRecorder& recorder, std::string dataDir, GameObject* mark)
    : _input(input), _recorder(recorder), _dataDir(std::move(dataDir)), _mark(mark) {}

void RecordKey::BeginFrame(float) {
    if (_input.GetKeyDown(KeyCode::F9))
        Toggle();
}

void RecordKey::Toggle() {
    if (_recorder.Writing()) {
        _recorder.Stop();
        Log::Info("Recording saved: {0}", _recorder.Path());
    } else {
        try {
            std::filesystem::path folder = std::filesystem::path(_dataDir) / "recordings";
            std::filesystem::create_directories(folder);
            std::string path = FileNameFor(folder.string());
            _recorder.Start(path, {"started: F9 at frame " + std::to_string(_input.FrameIndex())});
            Log::Info("Recording to {0} (F9 stops)", path);
        } catch (const std::exception& e) {
            // A full disk or a read-only folder costs the recording, not the game.
            Log::Error("Cannot record: {0}", e.what());
        }
    }
    // Asks the recorder again rather than assuming the start worked, so the mark follows what it
    // reports even after an exception.
    if (GameObject* mark = _mark.Get())
        mark->SetActive(_recorder.Writing());
}

std::string RecordKey::FileNameFor(const std::string& folder) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = std::filesystem::path(folder) / (std::string("voxelgard-") + stamp);
    std::filesystem::path path = base.string() + ".txt";
    // Starts within one second share a stamp, so the second file gets "-2" and the third "-3"
    // instead of replacing the first.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = base.string() + "-" + std::to_string(n) + ".txt";
    return path.string();
}

}  // namespace vg::app
