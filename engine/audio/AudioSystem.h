// The engine's sound listener: master volume 0..1, a global pause flag, and voices that play clips.
// Sound sources each hold a voice; the device does the actual output.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"

namespace vg {

class AudioSystem {
public:
    // Borrowed device, not null; it is set to full volume and resumed.
    explicit AudioSystem(IAudioDevice* device);

    // A free voice number (the lowest one not in use); ReleaseVoice stops it and frees it.
    int CreateVoice();
    void ReleaseVoice(int voice);
    // Plays from the start, cutting what the voice played. Throws ArgumentOutOfRangeException("voice")
    // for a voice not created here and NullReferenceException for a missing clip.
    void Play(int voice, std::shared_ptr<const AudioClip> clip);
    void Stop(int voice);

    // Clipped to 0..1; NaN throws ArgumentOutOfRangeException("volume").
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _masterVolume; }
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

private:
    void CheckVoice(int voice) const;

    IAudioDevice* _device;
    std::vector<bool> _voicesInUse;
    float _masterVolume = 1.0f;
    bool _paused = false;
};

}  // namespace vg
