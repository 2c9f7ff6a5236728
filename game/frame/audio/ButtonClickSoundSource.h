// The one click sound of the whole run: the first source created survives scene loads and plays
// for every button; later copies (each scene brings one) remove themselves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {

class ButtonClickSoundSource final : public Behaviour {
public:
    explicit ButtonClickSoundSource(SoundSource* soundSource = nullptr) : _soundSource(soundSource) {}

    // Plays the instance's sound; nothing when there is no instance.
    static void Play();
    static ButtonClickSoundSource* Instance() { return instance.Get(); }

    void Awake() override;

private:
    static inline Ref<ButtonClickSoundSource> instance;
    Ref<SoundSource> _soundSource;
};

}  // namespace vg
