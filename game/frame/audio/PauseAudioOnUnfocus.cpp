/*
 * Pauses when focus is lost and unpauses when it returns; a pause already in force before the loss
 * is still in force afterwards.
 */
#include "game/frame/audio/PauseAudioOnUnfocus.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/frame/audio/PauseAudio.h"

namespace vg {

void PauseAudioOnUnfocus::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
}

void PauseAudioOnUnfocus::OnApplicationFocus(bool focused) {
    if (focused) {
        PauseAudio::Unpause();
    } else {
        PauseAudio::Pause();
    }
}

}  // namespace vg
