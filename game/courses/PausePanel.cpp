/*
 * Runs a settings panel that stops game time while it is open. Setup stores the controls and
 * OnEnable subscribes to them, with the subscriptions kept until OnDisable. Opening and closing go
 * through the two click handlers, which change the panel and the time scale together, so other
 * code should use them or TogglePanel rather than activate the panel itself.
 */
#include "game/courses/PausePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/frame/boot/LevelList.h"
#include "game/frame/boot/LoadingScreen.h"

namespace vg {

void PausePanel::Setup(Parts parts) {
    // Drops the handlers of earlier controls first. This also clears _attached, without which the
    // OnEnable at the end would return early and leave the new controls unconnected.
    OnDisable();
    _levelList = parts.levelList;
    _settingsButton = Ref<Button>(parts.settingsButton);
    _menuButton = Ref<Button>(parts.menuButton);
    _closeButtons.assign(parts.closeButtons.begin(), parts.closeButtons.end());
    _settingPanel = Ref<GameObject>(parts.settingPanel);
    _sensitivity = Ref<Slider>(parts.sensitivity);
    _cameraMovement = Ref<CameraMovement>(parts.cameraMovement);
    _loadingScreen = Ref<LoadingScreen>(parts.loadingScreen);
    _audioToggle = Ref<Toggle>(parts.audioToggle);
    if (Slider* slider = _sensitivity.Get(); slider && _cameraMovement)
        slider->SetValue(_cameraMovement->Sensitivity(), false);
    if (Toggle* toggle = _audioToggle.Get())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
    // While disabled, only the references are stored, and the next OnEnable subscribes.
    if (IsActiveAndEnabled())
        OnEnable();
}

void PausePanel::OnEnable() {
    // Setup can call this as well as the engine. Without the guard a second call would add the
    // handlers twice, and one click would run them twice.
    if (_attached)
        return;
    _attached = true;
    if (Slider* slider = _sensitivity.Get())
        _subscriptions.push_back(
            slider->OnValueChanged().Listen([this](float v) { OnSensitivityChanged(v); }));
    if (Button* settings = _settingsButton.Get())
        _subscriptions.push_back(settings->OnClick().Listen([this] { OnSettingButtonClick(); }));
    if (Button* menu = _menuButton.Get())
        _subscriptions.push_back(menu->OnClick().Listen([this] { OnMenuButtonClick(); }));
    for (const Ref<Button>& close : _closeButtons)
        if (Button* button = close.Get())
            _subscriptions.push_back(button->OnClick().Listen([this] { OnCloseButtonClick(); }));
    if (Toggle* toggle = _audioToggle.Get())
        _subscriptions.push_back(
            toggle->OnValueChanged().Listen([this](bool on) { OnAudioSettingsChanged(on); }));
}

void PausePanel::OnDisable() {
    if (!_attached)
        return;
    _attached = false;
    // The handlers capture `this`, so they are released here and do not stay connected while the
    // component is disabled.
    _subscriptions.clear();
}

void PausePanel::OnSettingButtonClick() {
    // The camera reads the stored sensitivity when the scene is composed, after Setup: the slider
    // shows what the camera uses now.
    if (Slider* slider = _sensitivity.Get(); slider && _cameraMovement)
        slider->SetValue(_cameraMovement->Sensitivity(), false);
    if (Toggle* toggle = _audioToggle.Get())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(true);
    // Scale 0 stops scaled game time. OnCloseButtonClick and OnMenuButtonClick set it back to 1.
    scene().Context().time->SetTimeScale(0);
}

// Reads the panel's own active flag, so there is no separate open state to keep in step. A missing
// panel counts as closed.
bool PausePanel::PanelOpened() const {
    const GameObject* panel = _settingPanel.Get();
    return panel && panel->ActiveSelf();
}

void PausePanel::TogglePanel() {
    if (PanelOpened())
        OnCloseButtonClick();
    else
        OnSettingButtonClick();
}

void PausePanel::OnCloseButtonClick() {
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(false);
    // Sets a fixed 1 and does not restore the scale from before the panel opened.
    scene().Context().time->SetTimeScale(1);
}

void PausePanel::OnMenuButtonClick() {
    if (_levelList)
        _levelList->LoadMainMenu();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadMainMenu();
    // The menu button is used while the panel has time stopped, so the scale is reset for what
    // runs next.
    scene().Context().time->SetTimeScale(1);
}

void PausePanel::OnSensitivityChanged(float value) {
    if (CameraMovement* camera = _cameraMovement.Get())
        camera->ChangeSensitivity(value);
}

void PausePanel::OnAudioSettingsChanged(bool audioOn) {
    if (audioOn)
        EnableAudio::Enable();
    else
        EnableAudio::Disable();
}

}  // namespace vg
