/*
 * Connects the widgets of the Sandbox's settings panel to the game. Setup stores the parts and
 * brings the widgets to their first state, OnEnable attaches the handlers, and OnDisable drops
 * them by clearing the subscriptions. The handlers reach most of their targets through Ref members
 * and test each one before use, so a missing part turns its action off instead of failing. Opening
 * the panel stops game time, while closing it or leaving for the menu starts it again. Update
 * keeps the save button in step with the save data.
 */
#include "game/sandbox/SandboxInterface.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/frame/boot/LevelList.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/sandbox/GridClear.h"
#include "game/sandbox/GridUserData.h"

namespace vg {

void SandboxInterface::Setup(Parts parts) {
    // Drops the handlers attached to the previous parts. It also empties the list that OnEnable
    // tests, without which the call at the end of Setup would return early and leave the new
    // widgets unconnected.
    OnDisable();
    _parts = std::move(parts);
    _settingPanel = Ref<GameObject>(_parts.settingPanel);
    _gridClearDialog = Ref<GameObject>(_parts.gridClearDialog);
    _saveGridButton = Ref<Button>(_parts.saveGridButton);
    _cameraMovement = Ref<CameraMovement>(_parts.cameraMovement);
    _gridClear = Ref<GridClear>(_parts.gridClear);
    _gridUserData = Ref<GridUserData>(_parts.gridUserData);
    _loadingScreen = Ref<LoadingScreen>(_parts.loadingScreen);
    _sensitivity = Ref<Slider>(_parts.sensitivity);
    _audioToggle = Ref<Toggle>(_parts.audioToggle);
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(false);
    if (GameObject* dialog = _gridClearDialog.Get())
        dialog->SetActive(false);
    if (Slider* slider = _sensitivity.Get(); slider && _cameraMovement)
        slider->SetValue(_cameraMovement->Sensitivity(), false);
    if (Toggle* toggle = _audioToggle.Get())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
    // A component that is already enabled attaches to the new parts here; a disabled one waits for
    // its next OnEnable.
    if (IsActiveAndEnabled())
        OnEnable();
}

bool SandboxInterface::PanelOpened() const {
    GameObject* panel = _settingPanel.Get();
    return panel && panel->ActiveSelf();
}

bool SandboxInterface::DialogShown() const {
    GameObject* dialog = _gridClearDialog.Get();
    return dialog && dialog->ActiveSelf();
}

// The dialog is hidden before the panel, so that reopening the panel does not bring up an old
// confirmation with it.
void SandboxInterface::TogglePanel() {
    if (!PanelOpened()) {
        OnSettingButtonClick();
        return;
    }
    if (GameObject* dialog = _gridClearDialog.Get())
        dialog->SetActive(false);
    OnCloseButtonClick();
}

// A null button is skipped, so a scene may leave out buttons it does not use. The stored
// subscription is what keeps the handler attached.
void SandboxInterface::Listen(Button* button, std::function<void()> handler) {
    if (!button)
        return;
    _subscriptions.push_back(button->OnClick().Listen(std::move(handler)));
}

void SandboxInterface::OnEnable() {
    // Setup and the engine can both lead here. Attaching twice would run every handler twice for
    // one click.
    if (!_subscriptions.empty())
        return;
    Listen(_parts.settingButton, [this] { OnSettingButtonClick(); });
    for (Button* close : _parts.settingCloseButtons)
        Listen(close, [this] { OnCloseButtonClick(); });
    Listen(_parts.menuButton, [this] { OnMenuButtonClick(); });
    Listen(_parts.clearGridButton, [this] {
        if (GameObject* dialog = _gridClearDialog.Get())
            dialog->SetActive(true);
    });
    Listen(_parts.acceptClearGridButton, [this] {
        if (GridClear* clear = _gridClear.Get())
            clear->ClearGrid();
        if (GameObject* dialog = _gridClearDialog.Get())
            dialog->SetActive(false);
    });
    Listen(_parts.rejectClearGridButton, [this] {
        if (GameObject* dialog = _gridClearDialog.Get())
            dialog->SetActive(false);
    });
    Listen(_parts.saveGridButton, [this] {
        if (GridUserData* data = _gridUserData.Get())
            data->Save();
    });
    // An opened shop is for use at once: the panel closes so that the shop is not left under it.
    Listen(_parts.openShopButton, [this] {
        // When the call closes the shop, or the scene has none, the panel stays open and the game
        // stays paused.
        if (_parts.toggleShop && _parts.toggleShop())
            OnCloseButtonClick();
    });
    if (Slider* slider = _sensitivity.Get()) {
        _subscriptions.push_back(slider->OnValueChanged().Listen([this](float value) {
            if (CameraMovement* camera = _cameraMovement.Get())
                camera->ChangeSensitivity(value);
        }));
    }
    if (Toggle* toggle = _audioToggle.Get()) {
        _subscriptions.push_back(toggle->OnValueChanged().Listen([](bool on) {
            if (on)
                EnableAudio::Enable();
            else
                EnableAudio::Disable();
        }));
    }
}

void SandboxInterface::OnDisable() {
    _subscriptions.clear();
}

void SandboxInterface::Update() {
    if (Button* save = _saveGridButton.Get()) {
        GridUserData* data = _gridUserData.Get();
        // Polled each frame: the button is off while a save runs and also when there is no save
        // data component at all.
        save->SetInteractable(data && data->Available());
    }
}

void SandboxInterface::OnSettingButtonClick() {
    // The camera reads the stored sensitivity when the scene is composed, after Setup: the slider
    // shows what the camera uses now.
    if (Slider* slider = _sensitivity.Get(); slider && _cameraMovement)
        slider->SetValue(_cameraMovement->Sensitivity(), false);
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(true);
    // Time stops even when the panel object is missing; OnCloseButtonClick or OnMenuButtonClick
    // sets it going again.
    scene().Context().time->SetTimeScale(0);
}

void SandboxInterface::OnCloseButtonClick() {
    if (GameObject* panel = _settingPanel.Get())
        panel->SetActive(false);
    // Sets normal speed outright; a different scale in force before the panel opened is not
    // restored.
    scene().Context().time->SetTimeScale(1);
}

void SandboxInterface::OnMenuButtonClick() {
    if (_parts.levelList)
        _parts.levelList->LoadMainMenu();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadMainMenu();
    // Opening the panel set the scale to 0, and without this reset the pause would outlast the
    // panel.
    scene().Context().time->SetTimeScale(1);
}

}  // namespace vg
