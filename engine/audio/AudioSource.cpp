/*
 * Plays a clip through a voice that is requested on the first audible Play and then reused until
 * destruction.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace vg {

AudioSystem* AudioSource::Audio() const {
    return scene().Context().audio;
}

void AudioSource::Play() {
    ++_plays;
    AudioSystem* audio = Audio();
    if (!audio || !_clip)
        return;
    // A voice number means something only to the system that issued it, so a changed system needs
    // a new one.
    if (_voice < 0 || _voiceOwner != audio) {
        _voice = audio->CreateVoice();
        _voiceOwner = audio;
    }
    audio->Play(_voice, _clip);
}

void AudioSource::Stop() {
    if (_voice >= 0 && _voiceOwner == Audio() && _voiceOwner)
        _voiceOwner->Stop(_voice);
}

void AudioSource::OnDestroy() {
    if (_voice >= 0 && _voiceOwner == Audio() && _voiceOwner)
        _voiceOwner->ReleaseVoice(_voice);
    _voice = -1;
}

}  // namespace vg
