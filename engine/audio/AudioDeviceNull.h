// Audio device that plays nothing and records every call: for headless runs and tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace vg {

class AudioDeviceNull : public IAudioDevice {
public:
    struct PlayedClip {
        int voice;
        std::string clip;
        bool startedPaused;
    };

    void Play(int voice, std::shared_ptr<const AudioClip> clip) override;
    void Stop(int voice) override;
    void SetMasterVolume(float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

    const std::vector<PlayedClip>& Played() const { return _played; }
    const std::vector<int>& Stopped() const { return _stopped; }
    // The clip last started on the voice and not stopped since, or nullptr.
    const AudioClip* Playing(int voice) const;
    float MasterVolume() const { return _masterVolume; }
    bool Paused() const { return _paused; }
    int PauseCalls() const { return _pauseCalls; }
    int ResumeCalls() const { return _resumeCalls; }

private:
    std::vector<PlayedClip> _played;
    std::vector<int> _stopped;
    std::map<int, std::shared_ptr<const AudioClip>> _playing;
    float _masterVolume = 1.0f;
    bool _paused = false;
    int _pauseCalls = 0;
    int _resumeCalls = 0;
};

}  // namespace vg
