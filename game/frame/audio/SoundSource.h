// Plays one sound from the start: the game's way to sound a place, a hit or a click.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/frame/audio/ISoundSource.h"

namespace vg {

class SoundSource final : public Behaviour, public ISoundSource {
public:
    explicit SoundSource(AudioSource* audioSource = nullptr) : _audioSource(audioSource) {}
    void SetAudioSource(AudioSource* audioSource) { _audioSource = audioSource; }
    void Play() override {
        if (_audioSource)
            _audioSource->Play();
    }

private:
    Ref<AudioSource> _audioSource;
};

}  // namespace vg
