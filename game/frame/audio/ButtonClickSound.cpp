#include "game/frame/audio/ButtonClickSound.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/frame/audio/ButtonClickSoundSource.h"

namespace vg {

long ButtonClickSound::Frame() const {
    const Input* input = scene().Context().input;
    return input ? input->FrameIndex() : 0;
}

void ButtonClickSound::OnEnable() {
    _listener.Reset();
    _disabledFrame = -2;
    if (_button)
        _listener = _button->OnClick().Listen([this] {
            if ((Enabled() && gameObject().ActiveInHierarchy()) || _disabledFrame == Frame())
                ButtonClickSoundSource::Play();
        });
}

void ButtonClickSound::OnDisable() {
    // Listeners dropped during a click are skipped, so the one that hid the button would silence
    // it: the subscription ends at the next enable or at destruction instead.
    _disabledFrame = Frame();
}

void ButtonClickSound::OnDestroy() {
    _listener.Reset();
}

}  // namespace vg
