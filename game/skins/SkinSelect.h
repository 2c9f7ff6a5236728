// Previous, next and choose for the one skin list the skins screen is showing.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class Button;
class SkinChooseButton;
class SkinList;

class SkinSelect final : public Behaviour {
public:
    struct Parts {
        Button* previousButton = nullptr;
        Button* nextButton = nullptr;
        SkinChooseButton* skinChooseButton = nullptr;
    };
    // Scene data; all three are needed.
    void Setup(Parts parts);

    // InvalidOperationException("Already showing") while a list is current.
    void Show(SkinList& skinList);
    // Takes a preview off (the list shows its chosen skin again) and hides the controls.
    void Hide();
    bool Showed() const { return static_cast<bool>(_currentSkinList); }
    SkinList* CurrentSkinList() const { return _currentSkinList.Get(); }

    void OnDestroy() override;

private:
    void Refresh();
    void Unwire();

    Ref<Button> _previousButton, _nextButton;
    Ref<SkinChooseButton> _skinChooseButton;
    Ref<SkinList> _currentSkinList;
    Subscription _previousListener, _nextListener, _chooseListener;
};

}  // namespace vg
