/*
 * Runs the choose button from click to reward: a click requests a rewarded advertisement, and its
 * reward callback raises Clicked. The click subscription lives only while the component is
 * enabled. Render switches between the choosable and the chosen look, and leaves storing the
 * choice to whoever listens to Clicked.
 */
#include "game/skins/SkinChooseButton.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/Advertisement.h"

namespace vg {

namespace {

template <typename T>
void SetShown(const Ref<T>& widget, bool shown) {
    // Lets Render treat the icon and the texts as optional.
    if (widget)
        widget->gameObject().SetActive(shown);
}

}  // namespace

void SkinChooseButton::Setup(Parts parts) {
    if (!parts.chooseButton || !parts.chooseButtonImage)
        throw NullReferenceException("chooseButton");
    // Drops a subscription to the previous button, since OnEnable does not subscribe again while
    // one is active.
    OnDisable();
    _chooseButton = Ref<Button>(parts.chooseButton);
    _chooseButtonImage = Ref<Image>(parts.chooseButtonImage);
    _icon = Ref<Image>(parts.icon);
    _chooseText = Ref<Text>(parts.chooseText);
    _chosenText = Ref<Text>(parts.chosenText);
    _chosenSprite = std::move(parts.chosenSprite);
    // Taken now because Render later replaces the image's sprite.
    _defaultSprite = parts.chooseButtonImage->Sprite();
    // If the component was enabled before it had a button, OnEnable found nothing to listen to, so
    // it is run again here.
    if (IsActiveAndEnabled())
        OnEnable();
}

void SkinChooseButton::Initialize(Advertisement& advertisement) {
    _advertisement = &advertisement;
}

void SkinChooseButton::OnEnable() {
    if (_chooseButton && !_clickListener.Active())
        _clickListener = _chooseButton->OnClick().Listen([this] { OnChooseClick(); });
}

void SkinChooseButton::OnDisable() {
    _clickListener.Reset();
}

void SkinChooseButton::OnChooseClick() {
    if (!_advertisement)
        return;
    // The reward may come after this button is gone; only the reward chooses.
    Ref<SkinChooseButton> self(this);
    _advertisement->ShowRewardAd({}, [self] {
        if (self)
            self->_clicked.Invoke();
    });
}

void SkinChooseButton::Render(bool chosen) {
    // Undoes an earlier Hide, which switches off only the button's object.
    SetShown(_chooseButton, true);
    SetShown(_chooseText, !chosen);
    SetShown(_icon, !chosen);
    SetShown(_chosenText, chosen);
    if (_chooseButtonImage)
        _chooseButtonImage->SetSprite(chosen ? _chosenSprite : _defaultSprite);
    // An already chosen skin cannot be clicked, so it never asks for another advertisement.
    if (_chooseButton)
        _chooseButton->SetInteractable(!chosen);
}

void SkinChooseButton::Hide() {
    SetShown(_chooseButton, false);
}

}  // namespace vg
