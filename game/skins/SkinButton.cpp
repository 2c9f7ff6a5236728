/*
 * Turns clicks on a UI button into a Clicked signal that carries this SkinButton, and draws its
 * selected state with a sprite and an icon colour. Setup stores the parts, Show starts listening,
 * and Hide or destruction stops it. A click only raises the signal; the look changes when
 * RenderSelect or RenderUnselect is called.
 */
#include "game/skins/SkinButton.h"

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skins/SkinList.h"

namespace vg {

void SkinButton::Setup(Parts parts) {
    if (!parts.targetSkinList || !parts.cameraTargetPoint || !parts.button)
        throw NullReferenceException("skinButton");
    _targetSkinList = Ref<SkinList>(parts.targetSkinList);
    _cameraTargetPoint = Ref<GameObject>(&parts.cameraTargetPoint->gameObject());
    _button = Ref<Button>(parts.button);
    _buttonImage = Ref<Image>(parts.button->gameObject().GetComponent<Image>());
    _defaultButtonSprite = std::move(parts.defaultButtonSprite);
    _selectedButtonSprite = std::move(parts.selectedButtonSprite);
    _icon = Ref<Image>(parts.icon);
    _defaultIconColor = parts.defaultIconColor;
    _selectedIconColor = parts.selectedIconColor;
}

void SkinButton::Show() {
    gameObject().SetActive(true);
    // Dropping the old subscription first keeps a repeated Show from leaving two, which would
    // raise Clicked twice per click.
    Unwire();
    if (_button)
        _clickListener = _button->OnClick().Listen([this] { _clicked.Invoke(this); });
    // Each Show starts unselected, whatever the state was before Hide.
    RenderUnselect();
}

void SkinButton::Hide() {
    gameObject().SetActive(false);
    Unwire();
}

void SkinButton::Unwire() {
    _clickListener.Reset();
}

void SkinButton::OnDestroy() {
    Unwire();
}

void SkinButton::RenderSelect() {
    _selected = true;
    Render(_selectedButtonSprite, _selectedIconColor);
}

void SkinButton::RenderUnselect() {
    _selected = false;
    Render(_defaultButtonSprite, _defaultIconColor);
}

void SkinButton::Render(const std::shared_ptr<UiSprite>& sprite, Color iconColor) {
    // The image and the icon may both be absent, so each is drawn only if present.
    if (_buttonImage)
        _buttonImage->SetSprite(sprite);
    if (_icon)
        _icon->SetColor(iconColor);
}

}  // namespace vg
