/*
 * Hands out voice numbers and forwards checked calls to the device. A voice must come from
 * CreateVoice and not yet be released, or the call throws before the device is touched.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"

namespace vg {

AudioSystem::AudioSystem(IAudioDevice* device) : _device(device) {
    if (!_device)
        throw NullReferenceException("device");
    _device->SetMasterVolume(_masterVolume);
    _device->ResumeAll();
}

int AudioSystem::CreateVoice() {
    // Reusing freed numbers keeps a channel-based device from growing without bound.
    auto free = std::find(_voicesInUse.begin(), _voicesInUse.end(), false);
    // The index is taken before push_back, which invalidates the iterator. With voices 0 and 2 in
    // use this gives 1; with none free it equals the size, which is the new slot.
    int voice = static_cast<int>(free - _voicesInUse.begin());
    if (free == _voicesInUse.end())
        _voicesInUse.push_back(true);
    else
        *free = true;
    return voice;
}

void AudioSystem::ReleaseVoice(int voice) {
    CheckVoice(voice);
    _device->Stop(voice);
    _voicesInUse[static_cast<std::size_t>(voice)] = false;
}

void AudioSystem::CheckVoice(int voice) const {
    // The sign is checked first, since a negative number would turn huge in the cast.
    if (voice < 0 || static_cast<std::size_t>(voice) >= _voicesInUse.size() ||
        !_voicesInUse[static_cast<std::size_t>(voice)])
        throw ArgumentOutOfRangeException("voice");
}

void AudioSystem::Play(int voice, std::shared_ptr<const AudioClip> clip) {
    CheckVoice(voice);
    if (!clip)
        throw NullReferenceException("clip");
    _device->Play(voice, std::move(clip));
}

void AudioSystem::Stop(int voice) {
    CheckVoice(voice);
    _device->Stop(voice);
}

void AudioSystem::SetMasterVolume(float volume) {
    // NaN must be caught here because clamp would pass it on.
    if (std::isnan(volume))
        throw ArgumentOutOfRangeException("volume");
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    _device->SetMasterVolume(_masterVolume);
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    if (paused)
        _device->PauseAll();
    else
        _device->ResumeAll();
}

}  // namespace vg
