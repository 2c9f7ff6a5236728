/*
 * Keeps a label equal to the translation of its phrase, refreshing on enabling and again on each
 * notification from the localization. Setup ends the old subscription first, since the new
 * localization may be a different one.
 */
#include "game/menu/LocalizedText.h"

#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace vg {

void LocalizedText::Setup(Text& text, std::string phrase, Localization& localization) {
    OnDisable();
    _text = Ref<Text>(&text);
    _phrase = std::move(phrase);
    _localization = &localization;
    if (IsActiveAndEnabled())
        OnEnable();
}

void LocalizedText::OnEnable() {
    if (!_localization || _subscription.Active())
        return;
    _subscription = _localization->Scoped([this] { Refresh(); });
    // Catches up with a language switch made while the label was not subscribed.
    Refresh();
}

void LocalizedText::OnDisable() {
    _subscription.Reset();
}

void LocalizedText::Refresh() {
    // Until a language is chosen the label keeps the text it was built with.
    if (Text* text = _text.Get(); text && _localization && !_localization->CurrentLanguage().empty())
        text->SetText(_localization->Translate(_phrase));
}

}  // namespace vg
