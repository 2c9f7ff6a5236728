// The skins screen's choose button: a click asks for a rewarded advertisement, and only the reward
// raises Clicked; it shows "chosen" and stays unusable while the shown skin is the chosen one.
#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/services/IAdvertisementUser.h"

namespace vg {

class Advertisement;
class Button;
class Image;
class Text;
struct UiSprite;

class SkinChooseButton final : public Behaviour, public IAdvertisementUser {
public:
    struct Parts {
        Button* chooseButton = nullptr;
        // The choose button's own image; its sprite at setup is the default look.
        Image* chooseButtonImage = nullptr;
        Image* icon = nullptr;
        Text* chooseText = nullptr;
        Text* chosenText = nullptr;
        std::shared_ptr<UiSprite> chosenSprite;
    };
    // Scene data; the button and its image are needed.
    void Setup(Parts parts);
    // Given by the integrations root; until then a click asks for nothing.
    void Initialize(Advertisement& advertisement) override;

    Signal<>& Clicked() { return _clicked; }
    void Render(bool chosen);
    void Hide();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChooseClick();

    Ref<Button> _chooseButton;
    Ref<Image> _chooseButtonImage, _icon;
    Ref<Text> _chooseText, _chosenText;
    std::shared_ptr<UiSprite> _chosenSprite, _defaultSprite;
    Advertisement* _advertisement = nullptr;
    Signal<> _clicked;
    Subscription _clickListener;
};

}  // namespace vg
