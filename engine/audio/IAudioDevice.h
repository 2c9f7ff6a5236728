// The sound output the engine drives: numbered voices playing clips, a master volume and a global pause.
// Shaped after a mixer with channels (a voice maps to a channel, pause and resume act on all of them).
// Implementations: AudioDeviceSdl (backends/sdl, SDL_mixer) and AudioDeviceNull (engine/audio,
// silent). The app's Backends picks SDL in a window and falls back to null headless or without a
// sound device.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace vg {

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Starts `clip` from its beginning on `voice` (0, 1, ...), cutting whatever the voice was playing.
    // While paused, a voice started now waits paused too. The device keeps the clip alive while it plays.
    virtual void Play(int voice, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Stop(int voice) = 0;
    // 0 is silence, 1 full volume.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace vg
