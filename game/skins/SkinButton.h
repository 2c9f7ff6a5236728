// A button of the skins screen for one skin list: selecting it points the customization camera at
// that part of the character.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Button;
class Image;
class SkinList;
struct UiSprite;

class SkinButton final : public Behaviour {
public:
    struct Parts {
        SkinList* targetSkinList = nullptr;
        Transform* cameraTargetPoint = nullptr;
        // Its object carries the image whose sprite shows the selection.
        Button* button = nullptr;
        std::shared_ptr<UiSprite> defaultButtonSprite, selectedButtonSprite;
        Image* icon = nullptr;
        Color defaultIconColor = Color::White(), selectedIconColor = Color::White();
    };
    // Scene data; the list, the point and the button are needed.
    void Setup(Parts parts);

    SkinList* TargetSkinList() const { return _targetSkinList.Get(); }
    Transform* CameraTargetPoint() const {
        return _cameraTargetPoint ? &_cameraTargetPoint->transform() : nullptr;
    }
    Signal<SkinButton*>& Clicked() { return _clicked; }

    void Show();
    void Hide();
    void RenderSelect();
    void RenderUnselect();
    bool Selected() const { return _selected; }

    void OnDestroy() override;

private:
    void Render(const std::shared_ptr<UiSprite>& sprite, Color iconColor);
    void Unwire();

    Ref<SkinList> _targetSkinList;
    Ref<GameObject> _cameraTargetPoint;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    std::shared_ptr<UiSprite> _defaultButtonSprite, _selectedButtonSprite;
    Ref<Image> _icon;
    Color _defaultIconColor, _selectedIconColor;
    Signal<SkinButton*> _clicked;
    Subscription _clickListener;
    bool _selected = false;
};

}  // namespace vg
