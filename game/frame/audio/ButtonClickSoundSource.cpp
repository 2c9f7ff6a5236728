/*
 * Awake claims the static instance or, when one is already held, destroys its own object. Play can
 * therefore be called from anywhere without finding a source.
 */
#include "game/frame/audio/ButtonClickSoundSource.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

void ButtonClickSoundSource::Play() {
    ButtonClickSoundSource* source = instance.Get();
    if (source && source->_soundSource)
        source->_soundSource->Play();
}

void ButtonClickSoundSource::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
    if (instance) {
        scene().Destroy(&gameObject());
        return;
    }
    instance = this;
}

}  // namespace vg
