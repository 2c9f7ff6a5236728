// Sound output over SDL_mixer: one mixer channel per voice, the master volume and a global
// pause. Open() answers null (after one log line) when the machine has no sound device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

struct Mix_Chunk;

namespace vg {

class AudioDeviceSdl final : public IAudioDevice {
public:
    static std::unique_ptr<AudioDeviceSdl> Open();
    ~AudioDeviceSdl() override;
    AudioDeviceSdl(const AudioDeviceSdl&) = delete;
    AudioDeviceSdl& operator=(const AudioDeviceSdl&) = delete;

    void Play(int voice, std::shared_ptr<const AudioClip> clip) override;
    void Stop(int voice) override;
    void SetMasterVolume(float volume) override;
    void PauseAll() override;
    void ResumeAll() override;

    // What the mixer reports, for tests and diagnostics; a voice started during a pause counts
    // as playing and paused.
    bool IsPlaying(int voice) const;
    bool IsPaused(int voice) const;
    int MasterVolumePercent() const;
    int Channels() const;

private:
    AudioDeviceSdl() = default;
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;
        std::vector<int16_t> stereo;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    // Clips stay converted while the device lives: the game's clip set is small and fixed.
    std::map<const AudioClip*, Chunk> _chunks;
    // Voices started during a pause, played from the start when it ends.
    std::map<int, Mix_Chunk*> _waiting;
    bool _paused = false;
};

}  // namespace vg
