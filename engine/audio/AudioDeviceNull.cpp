/*
 * Keeps a log of plays and stops beside a map of what each voice currently holds.
 */
#include "engine/audio/AudioDeviceNull.h"

namespace vg {

void AudioDeviceNull::Play(int voice, std::shared_ptr<const AudioClip> clip) {
    // The name is copied into the log before the next line moves the clip away. The pause state is
    // the one at start.
    _played.push_back({voice, clip->Name(), _paused});
    _playing[voice] = std::move(clip);
}

void AudioDeviceNull::Stop(int voice) {
    _stopped.push_back(voice);
    _playing.erase(voice);
}

const AudioClip* AudioDeviceNull::Playing(int voice) const {
    auto it = _playing.find(voice);
    return it == _playing.end() ? nullptr : it->second.get();
}

void AudioDeviceNull::SetMasterVolume(float volume) {
    _masterVolume = volume;
}

void AudioDeviceNull::PauseAll() {
    _paused = true;
    ++_pauseCalls;
}

void AudioDeviceNull::ResumeAll() {
    _paused = false;
    ++_resumeCalls;
}

}  // namespace vg
