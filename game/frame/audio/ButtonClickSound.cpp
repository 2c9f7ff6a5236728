#include "game/frame/audio/ButtonClickSound.h"

#include "game/frame/audio/ButtonClickSoundSource.h"

namespace vg {

void ButtonClickSound::OnEnable() {
    if (_button)
        _listener = _button->OnClick().AddListener([] { ButtonClickSoundSource::Play(); });
}

void ButtonClickSound::OnDisable() {
    if (_button && _listener)
        _button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace vg
