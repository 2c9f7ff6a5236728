/*
 * Runs a trampoline's force panel with two layers of click subscriptions. A target entering the
 * volume shows the settings button and subscribes to it; clicking that opens the panel and
 * subscribes its plus, minus and close buttons. Closing the panel drops the inner layer, leaving
 * the volume drops the outer one, and destruction drops both. The force itself lives in the
 * trampoline, so the text is read back from it after each change.
 */
#include "game/courses/TrampolineSettingView.h"

#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/courses/TrampolineTarget.h"
#include "game/courses/TrampolineTrigger.h"

namespace vg {

void TrampolineSettingView::Setup(Parts parts) {
    _trampoline = Ref<TrampolineTrigger>(parts.trampoline);
    _settingPanel = Ref<GameObject>(parts.settingPanel);
    _settingButton = Ref<Button>(parts.settingButton);
    _plusForcePushButton = Ref<Button>(parts.plusForcePushButton);
    _minusForcePushButton = Ref<Button>(parts.minusForcePushButton);
    _forcePush = Ref<Text>(parts.forcePush);
    _closeButtons.assign(parts.closeButtons.begin(), parts.closeButtons.end());
    if (Button* button = _settingButton.Get())
        button->gameObject().SetActive(false);
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(false);
}

void TrampolineSettingView::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponent<TrampolineTarget>())
        return;
    Button* button = _settingButton.Get();
    if (!button)
        return;
    button->gameObject().SetActive(true);
    // A second target entering while the first is inside finds the subscription active, so one
    // click still opens the panel once.
    if (!_settingListener.Active())
        _settingListener = button->OnClick().Listen([this] { OnSettingButtonClick(); });
}

// Only the settings button goes away here; a panel already open keeps its listeners and stays
// usable until a close button is clicked.
void TrampolineSettingView::OnTriggerExit(Collider& other) {
    if (!other.gameObject().GetComponent<TrampolineTarget>())
        return;
    if (Button* button = _settingButton.Get())
        button->gameObject().SetActive(false);
    _settingListener.Reset();
}

// The listeners capture this, so they must not outlive the view.
void TrampolineSettingView::OnDestroy() {
    _settingListener.Reset();
    DetachPanel();
}

void TrampolineSettingView::OnSettingButtonClick() {
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(true);
    UpdateJumpForceText();
    // Opening twice must not double the listeners.
    DetachPanel();
    if (Button* plus = _plusForcePushButton.Get())
        _panelListeners.push_back(plus->OnClick().Listen([this] { OnPlusForcePushButtonClick(); }));
    if (Button* minus = _minusForcePushButton.Get())
        _panelListeners.push_back(minus->OnClick().Listen([this] { OnMinusForcePushButtonClick(); }));
    for (const Ref<Button>& close : _closeButtons)
        if (Button* button = close.Get())
            _panelListeners.push_back(button->OnClick().Listen([this] { OnCloseButtonClick(); }));
}

void TrampolineSettingView::OnCloseButtonClick() {
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(false);
    DetachPanel();
}

void TrampolineSettingView::DetachPanel() {
    _panelListeners.clear();
}

void TrampolineSettingView::OnPlusForcePushButtonClick() {
    if (TrampolineTrigger* trampoline = _trampoline.Get())
        trampoline->ChangeJumpForce(trampoline->CurrentJumpForce() + StepChangeForcePush);
    UpdateJumpForceText();
}

// A step that would go below zero is refused whole, not clamped: 15 goes to 10, 5, 0 and stays
// there, while 2.5 stays 2.5. The check also keeps a negative value from reaching ChangeJumpForce,
// which would throw.
void TrampolineSettingView::OnMinusForcePushButtonClick() {
    TrampolineTrigger* trampoline = _trampoline.Get();
    if (!trampoline)
        return;
    float lowered = trampoline->CurrentJumpForce() - StepChangeForcePush;
    if (lowered < 0)
        return;
    trampoline->ChangeJumpForce(lowered);
    UpdateJumpForceText();
}

void TrampolineSettingView::UpdateJumpForceText() {
    TrampolineTrigger* trampoline = _trampoline.Get();
    if (Text* text = _forcePush.Get(); text && trampoline)
        text->SetText(ForceText(trampoline->CurrentJumpForce()));
}

// %g writes at most six significant digits and drops trailing zeros, so any float fits well within
// the 32 characters.
std::string TrampolineSettingView::ForceText(float force) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(force));
    return text;
}

}  // namespace vg
