/*
 * Connects the hub's buttons, slider and toggle to its panels, mode loading, camera sensitivity
 * and sound. Setup stores the scene parts and sets the starting visibility, OnEnable subscribes
 * the handlers and OnDisable drops them, with _attached keeping the two in step. A start button
 * leads through Invoke to one of the Start methods, which call the level list and then the loading
 * screen. Controls are checked for null before use, so a scene may leave them out.
 */
#include "game/menu/Menu.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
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
#include "game/menu/ICustomizationMenu.h"

namespace vg {

namespace {

// A reference that yields null is skipped, so callers need no check of their own for parts the
// scene lacks.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get())
        go->SetActive(active);
}

void SetActive(const Ref<Button>& button, bool active) {
    if (Button* b = button.Get())
        b->gameObject().SetActive(active);
}

}  // namespace

// May be called again to swap the parts: it validates first, so a bad delay throws with the old
// parts and handlers untouched, then detaches, stores, resets visibility and, if the menu is
// enabled, attaches again.
void Menu::Setup(Parts parts) {
    // isfinite catches NaN, which the comparison would let through because NaN < 0 is false. A
    // delay of 0 is accepted, -1 is not.
    if (!std::isfinite(parts.loadDelay) || parts.loadDelay < 0)
        throw ArgumentOutOfRangeException("_loadDelay", std::to_string(parts.loadDelay));
    // Has to come before the new parts are stored: it clears _attached, without which OnEnable
    // below would return early and the new controls would stay without handlers.
    OnDisable();
    _levelList = parts.levelList;
    _loadingScreen = Ref<LoadingScreen>(parts.loadingScreen);
    _loadDelay = parts.loadDelay;
    _searchPanel = Ref<GameObject>(parts.searchPanel);
    _modesPanel = Ref<GameObject>(parts.modesPanel);
    _bedWarsButton = Ref<Button>(parts.bedWarsButton);
    _onlyUpButton = Ref<Button>(parts.onlyUpButton);
    _sandboxButton = Ref<Button>(parts.sandboxButton);
    _obbyButton = Ref<Button>(parts.obbyButton);
    _closeModesPanel.assign(parts.closeModesPanel.begin(), parts.closeModesPanel.end());
    _tutorialPanel = Ref<GameObject>(parts.tutorialPanel);
    _tutorialBedWarsButton = Ref<Button>(parts.tutorialBedWarsButton);
    _tutorialOnlyUpButton = Ref<Button>(parts.tutorialOnlyUpButton);
    _tutorialSandboxButton = Ref<Button>(parts.tutorialSandboxButton);
    _tutorialObbyButton = Ref<Button>(parts.tutorialObbyButton);
    _tutorialDescriptionBedWars = Ref<GameObject>(parts.tutorialDescriptionBedWars);
    _tutorialDescriptionOnlyUp = Ref<GameObject>(parts.tutorialDescriptionOnlyUp);
    _tutorialDescriptionSandbox = Ref<GameObject>(parts.tutorialDescriptionSandbox);
    _tutorialDescriptionObby = Ref<GameObject>(parts.tutorialDescriptionObby);
    _closeTutorialButtons.assign(parts.closeTutorialButtons.begin(), parts.closeTutorialButtons.end());
    _settingsButton = Ref<Button>(parts.settingsButton);
    _closeSettingsButton = Ref<Button>(parts.closeSettingsButton);
    _settingPanel = Ref<GameObject>(parts.settingPanel);
    _sensitivity = Ref<Slider>(parts.sensitivity);
    _audioToggle = Ref<Toggle>(parts.audioToggle);
    _cameraMovement = Ref<CameraMovement>(parts.cameraMovement);
    _customizationMenu = parts.customizationMenu;
    _customizationMenuObject = Ref<GameObject>(parts.customizationMenuObject);
    _customizationButton = Ref<Button>(parts.customizationButton);
    _backToMenuButton = Ref<Button>(parts.backToMenuButton);
    _leaderboardButton = Ref<Button>(parts.leaderboardButton);
    _leaderboardButtonActive = parts.leaderboardButtonActive;

    SetActive(_backToMenuButton, false);
    SetActive(_tutorialPanel, false);
    SetActive(_searchPanel, false);
    SetActive(_modesPanel, false);
    for (const Ref<GameObject>* description : {&_tutorialDescriptionBedWars, &_tutorialDescriptionOnlyUp,
                                               &_tutorialDescriptionSandbox, &_tutorialDescriptionObby})
        SetActive(*description, false);
    SetActive(_leaderboardButton, _leaderboardButtonActive);
    // The menu holds no subscriptions at this point, so filling the slider and the toggle from the
    // current state cannot feed back through its own handlers.
    if (Slider* slider = _sensitivity.Get(); slider && _cameraMovement)
        slider->SetValue(_cameraMovement->Sensitivity(), false);
    if (Toggle* toggle = _audioToggle.Get())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
    if (IsActiveAndEnabled())
        OnEnable();
}

// Keeps the subscription in _subscriptions, whose clearing in OnDisable ends it. A null button
// adds nothing.
void Menu::Listen(Button* button, std::function<void()> action) {
    if (button)
        _subscriptions.push_back(button->OnClick().Listen(std::move(action)));
}

// Setup can call this as well, and the _attached guard keeps a second call from subscribing each
// handler twice.
void Menu::OnEnable() {
    if (_attached)
        return;
    _attached = true;
    Listen(_tutorialBedWarsButton.Get(), [this] { ShowTutorial(_tutorialDescriptionBedWars); });
    Listen(_tutorialOnlyUpButton.Get(), [this] { ShowTutorial(_tutorialDescriptionOnlyUp); });
    Listen(_tutorialSandboxButton.Get(), [this] { ShowTutorial(_tutorialDescriptionSandbox); });
    Listen(_tutorialObbyButton.Get(), [this] { ShowTutorial(_tutorialDescriptionObby); });
    for (const Ref<Button>& close : _closeTutorialButtons)
        Listen(close.Get(), [this] { CloseTutorial(); });
    Listen(_bedWarsButton.Get(), [this] { OnBedWarsButtonClick(); });
    // The other modes start on the next frame, after the click has been handled everywhere.
    Listen(_onlyUpButton.Get(), [this] { Invoke([this] { StartOnlyUp(); }, 0); });
    Listen(_sandboxButton.Get(), [this] { Invoke([this] { StartSandbox(); }, 0); });
    Listen(_obbyButton.Get(), [this] { Invoke([this] { StartObby(); }, 0); });
    for (const Ref<Button>& close : _closeModesPanel)
        Listen(close.Get(), [this] { CloseModesPanel(); });
    Listen(_settingsButton.Get(), [this] { OpenSettings(); });
    Listen(_closeSettingsButton.Get(), [this] { CloseSettings(); });
    Listen(_customizationButton.Get(), [this] { OpenCustomization(); });
    Listen(_backToMenuButton.Get(), [this] { CloseCustomization(); });
    if (Slider* slider = _sensitivity.Get())
        _subscriptions.push_back(slider->OnValueChanged().Listen([this](float value) {
            if (CameraMovement* camera = _cameraMovement.Get())
                camera->ChangeSensitivity(value);
        }));
    if (Toggle* toggle = _audioToggle.Get())
        _subscriptions.push_back(toggle->OnValueChanged().Listen([](bool on) {
            if (on)
                EnableAudio::Enable();
            else
                EnableAudio::Disable();
        }));
}

void Menu::OnDisable() {
    if (!_attached)
        return;
    _attached = false;
    _subscriptions.clear();
}

// Writes only on a difference. With the toggle on and the sound switched off elsewhere, true !=
// false and the toggle is turned off on this frame.
void Menu::Update() {
    // Follows a switch made elsewhere (the sound pause of another panel, a saved setting).
    if (Toggle* toggle = _audioToggle.Get(); toggle && toggle->IsOn() != EnableAudio::Enabled())
        toggle->SetIsOn(EnableAudio::Enabled(), false);
}

// The search panel is shown for the wait: with the default delay of 3, StartBedWars runs 3 seconds
// after the click.
void Menu::OnBedWarsButtonClick() {
    SetActive(_searchPanel, true);
    Invoke([this] { StartBedWars(); }, _loadDelay);
}

// The two are checked separately, so a hub without a loading screen still asks the level list for
// the mode. The three methods below follow the same order.
void Menu::StartBedWars() {
    if (_levelList)
        _levelList->LoadBedWars();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadBedWars();
}

void Menu::StartOnlyUp() {
    if (_levelList)
        _levelList->LoadOnlyUp();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadOnlyUp();
}

void Menu::StartSandbox() {
    if (_levelList)
        _levelList->LoadSandbox();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadSandbox();
}

void Menu::StartObby() {
    if (_levelList)
        _levelList->LoadObby();
    if (LoadingScreen* loading = _loadingScreen.Get())
        loading->LoadObby();
}

// Only turns things on. The other descriptions are expected to be hidden already, by Setup or by
// CloseTutorial.
void Menu::ShowTutorial(const Ref<GameObject>& description) {
    SetActive(_tutorialPanel, true);
    SetActive(description, true);
}

void Menu::CloseTutorial() {
    SetActive(_tutorialPanel, false);
    for (const Ref<GameObject>* description : {&_tutorialDescriptionBedWars, &_tutorialDescriptionOnlyUp,
                                               &_tutorialDescriptionSandbox, &_tutorialDescriptionObby})
        SetActive(*description, false);
}

// Hides the start buttons along with the panel, all four because nothing here records which one
// was showing.
void Menu::CloseModesPanel() {
    SetActive(_modesPanel, false);
    for (const Ref<Button>* button : {&_bedWarsButton, &_onlyUpButton, &_sandboxButton, &_obbyButton})
        SetActive(*button, false);
}

// Stops scaled time until CloseSettings, and makes the settings button unresponsive meanwhile.
void Menu::OpenSettings() {
    SetActive(_settingPanel, true);
    if (Button* settings = _settingsButton.Get())
        settings->SetInteractable(false);
    scene().Context().time->SetTimeScale(0);
}

// Sets the scale to 1 rather than to a remembered earlier value.
void Menu::CloseSettings() {
    SetActive(_settingPanel, false);
    if (Button* settings = _settingsButton.Get())
        settings->SetInteractable(true);
    scene().Context().time->SetTimeScale(1);
}

void Menu::OpenCustomization() {
    SetActive(_customizationButton, false);
    SetActive(_leaderboardButton, false);
    SetActive(_customizationMenuObject, true);
    SetActive(_backToMenuButton, true);
    // From afar, so the glide to the figure starts behind it.
    if (CameraMovement* camera = _cameraMovement.Get())
        camera->ChangeDistance(10);
    // _customizationMenu is a raw pointer, so the reference to the object it lives on is tested
    // too before the call. Show comes after that object has been activated.
    if (_customizationMenu && _customizationMenuObject)
        _customizationMenu->Show();
    SetActive(_settingsButton, false);
}

// Undoes the visibility changes of OpenCustomization; the camera distance set there is not put
// back here.
void Menu::CloseCustomization() {
    SetActive(_customizationButton, true);
    // Goes back to the configured state, not simply to visible: with _leaderboardButtonActive
    // false the button stays hidden.
    SetActive(_leaderboardButton, _leaderboardButtonActive);
    SetActive(_customizationMenuObject, false);
    SetActive(_backToMenuButton, false);
    if (_customizationMenu && _customizationMenuObject)
        _customizationMenu->Hide();
    SetActive(_settingsButton, true);
}

}  // namespace vg
