/*
 * Drives the match screen from two sides: Update polls the team list and the player for the win
 * and death panels, while control handlers act on settings, sound and scene loading. Setup must
 * come first to supply the controls, and Initialize must supply the team list before Update does
 * anything. Opening and closing the settings changes the scene's time scale, so it affects
 * everything that runs on that time.
 */
#include "game/bedwars/BedWarsUserInterface.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/bedwars/IBedWarsTeamList.h"
#include "game/bedwars/LosePanel.h"
#include "game/combat/life/CombatCharacter.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/frame/boot/LevelList.h"
#include "game/frame/boot/LoadingScreen.h"

namespace vg {

void BedWarsUserInterface::Setup(Parts parts) {
    // Drops the handlers tied to the previous parts. Without this, OnEnable below would see a
    // non-empty list and return before attaching to the new controls.
    OnDisable();
    _parts = std::move(parts);
    _cameraMovement = Ref<CameraMovement>(_parts.cameraMovement);
    _player = Ref<CombatCharacter>(_parts.player);
    _losePanel = Ref<LosePanel>(_parts.losePanel);
    _settingsPanel = Ref<GameObject>(_parts.settingsPanel);
    _winPanel = Ref<GameObject>(_parts.winPanel);
    _sensitivity = Ref<Slider>(_parts.sensitivity);
    _audioToggle = Ref<Toggle>(_parts.audioToggle);
    _loadingScreen = Ref<LoadingScreen>(_parts.loadingScreen);
    if (GameObject* panel = _settingsPanel.Get())
        panel->SetActive(false);
    if (GameObject* panel = _winPanel.Get())
        panel->SetActive(false);
    if (LosePanel* lose = _losePanel.Get())
        lose->Hide();
    if (Toggle* toggle = _audioToggle.Get())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
    // Attaches the handlers now if the component is already enabled; otherwise OnEnable does it
    // later.
    if (IsActiveAndEnabled())
        OnEnable();
}

void BedWarsUserInterface::Initialize(float delayToRespawn, IBedWarsTeamList& teamList) {
    _teamList = &teamList;
    // Both start at the full delay, so the first death counts down from it.
    _maximumDelay = delayToRespawn;
    _currentDelay = delayToRespawn;
}

bool BedWarsUserInterface::SettingsOpened() const {
    GameObject* panel = _settingsPanel.Get();
    return panel && panel->ActiveSelf();
}

void BedWarsUserInterface::ToggleSettings() {
    if (SettingsOpened())
        OnCloseSettingButtonClick();
    else
        OnSettingButtonClick();
}

// A null button is skipped, so a scene may leave one out. The handlers capture this component, and
// keeping their subscriptions here ties them to its enabled time.
void BedWarsUserInterface::Listen(Button* button, std::function<void()> handler) {
    if (!button)
        return;
    _subscriptions.push_back(button->OnClick().Listen(std::move(handler)));
}

void BedWarsUserInterface::OnEnable() {
    // Existing subscriptions mean the handlers are attached; going on would make one click run its
    // handler twice.
    if (!_subscriptions.empty())
        return;
    // The slider takes the camera's value before its handler is attached, so this first setting
    // does not come back through OnSensitivityChanged.
    if (Slider* slider = _sensitivity.Get()) {
        if (CameraMovement* camera = _cameraMovement.Get())
            slider->SetValue(camera->Sensitivity(), false);
        _subscriptions.push_back(
            slider->OnValueChanged().Listen([this](float value) { OnSensitivityChanged(value); }));
    }
    Listen(_parts.settingsButton, [this] { OnSettingButtonClick(); });
    Listen(_parts.newGameButton, [this] { OnRestartButtonClick(); });
    for (Button* close : _parts.closeSettingButtons)
        Listen(close, [this] { OnCloseSettingButtonClick(); });
    for (Button* menu : _parts.menuButtons)
        Listen(menu, [this] { OnMenuButtonClick(); });
    if (Toggle* toggle = _audioToggle.Get()) {
        _subscriptions.push_back(
            toggle->OnValueChanged().Listen([this](bool on) { OnAudioSettingsChanged(on); }));
    }
}

void BedWarsUserInterface::OnDisable() {
    _subscriptions.clear();
}

void BedWarsUserInterface::Update() {
    if (!_teamList)
        return;
    GameObject* win = _winPanel.Get();
    // Testing the panel's own state makes this branch run once per showing; later frames go on to
    // the death panel.
    if (win && !win->ActiveSelf() && _teamList->PlayerWin()) {
        win->SetActive(true);
        return;
    }
    LosePanel* lose = _losePanel.Get();
    CombatCharacter* player = _player.Get();
    if (player && !player->Alive()) {
        // This countdown is only for display and revives nobody. From 1.5, two frames of 0.25 show
        // 1.2 or so and then 1.0, and it goes below zero if the player is still dead when it runs
        // out.
        _currentDelay -= scene().Context().time->DeltaTime();
        if (lose) {
            lose->Show();
            lose->Visualize(_currentDelay);
        }
    } else {
        if (lose)
            lose->Hide();
        // Refilled on each frame the player lives, so every death starts from the full delay.
        _currentDelay = _maximumDelay;
    }
}

void BedWarsUserInterface::SetTimeScale(float scale) {
    scene().Context().time->SetTimeScale(scale);
}

void BedWarsUserInterface::OnSettingButtonClick() {
    if (GameObject* panel = _settingsPanel.Get())
        panel->SetActive(true);
    SetTimeScale(0);
}

void BedWarsUserInterface::OnCloseSettingButtonClick() {
    if (GameObject* panel = _settingsPanel.Get())
        panel->SetActive(false);
    SetTimeScale(1);
}

void BedWarsUserInterface::OnRestartButtonClick() {
    if (_parts.levelList)
        _parts.levelList->LoadBedWars();
}

void BedWarsUserInterface::OnMenuButtonClick() {
    if (_parts.levelList)
        _parts.levelList->LoadMainMenu();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadMainMenu();
    // The menu can be chosen from the paused settings panel, so the scale is put back from 0 to 1.
    SetTimeScale(1);
}

void BedWarsUserInterface::OnSensitivityChanged(float value) {
    if (CameraMovement* camera = _cameraMovement.Get())
        camera->ChangeSensitivity(value);
}

// The setting is held by EnableAudio rather than here, which is why Setup reads it back to place
// the toggle.
void BedWarsUserInterface::OnAudioSettingsChanged(bool audioOn) {
    if (audioOn)
        EnableAudio::Enable();
    else
        EnableAudio::Disable();
}

}  // namespace vg
