/*
 * Sets the language on a click and compares the current language with its own every frame to
 * enable or grey the button. Setup can run on an enabled object: it drops the old listener, swaps
 * the fields and listens again.
 */
#include "game/menu/LanguageSelectButton.h"

#include "engine/services/Localization.h"
#include "engine/ui/Button.h"

namespace vg {

void LanguageSelectButton::Setup(std::string language, Button& button, Localization& localization) {
    OnDisable();
    _language = std::move(language);
    _button = Ref<Button>(&button);
    _localization = &localization;
    if (IsActiveAndEnabled())
        OnEnable();
}

void LanguageSelectButton::OnEnable() {
    if (Button* button = _button.Get(); button && !_listener.Active())
        _listener = button->OnClick().Listen([this] {
            if (_localization)
                _localization->SetLanguage(_language);
        });
}

void LanguageSelectButton::OnDisable() {
    _listener.Reset();
}

void LanguageSelectButton::Update() {
    // Polling also catches a switch made by another button.
    if (Button* button = _button.Get(); button && _localization)
        button->SetInteractable(_localization->CurrentLanguage() != _language);
}

}  // namespace vg
