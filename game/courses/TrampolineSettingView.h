// The settings button beside a trampoline: shown while a trampoline body stands in its volume, it
// opens a panel that raises or lowers that trampoline's force in steps of 5, never below 0.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class Text;
class TrampolineTrigger;

class TrampolineSettingView final : public Behaviour {
public:
    static constexpr float StepChangeForcePush = 5.0f;

    struct Parts {
        TrampolineTrigger* trampoline = nullptr;
        GameObject* settingPanel = nullptr;
        Button* settingButton = nullptr;
        Button* plusForcePushButton = nullptr;
        Button* minusForcePushButton = nullptr;
        Text* forcePush = nullptr;
        std::vector<Button*> closeButtons;
    };
    // Hides the button and the panel.
    void Setup(Parts parts);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    void OnSettingButtonClick();
    void OnCloseButtonClick();
    void OnPlusForcePushButtonClick();
    void OnMinusForcePushButtonClick();
    void UpdateJumpForceText();

    // The force in the short general form: 15 shows as "15", 17.5 as "17.5".
    static std::string ForceText(float force);

private:
    void DetachPanel();

    Ref<TrampolineTrigger> _trampoline;
    Ref<GameObject> _settingPanel;
    Ref<Button> _settingButton;
    Ref<Button> _plusForcePushButton;
    Ref<Button> _minusForcePushButton;
    Ref<Text> _forcePush;
    std::vector<Ref<Button>> _closeButtons;
    // Held while a trampoline body stands inside.
    Subscription _settingListener;
    // The panel's buttons, held while it is open.
    std::vector<Subscription> _panelListeners;
};

}  // namespace vg
