// A pause panel: a button (or Esc, through the cursor lock) opens a panel that stops the game, with
// the camera sensitivity, the sound switch, buttons that resume and the way back to the menu. The
// Obby pauses with it; OnlyUp's settings are the same panel under their own name.
#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class CameraMovement;
class LevelList;
class LoadingScreen;
class Slider;
class Toggle;

class PausePanel : public Behaviour {
public:
    struct Parts {
        LevelList* levelList = nullptr;
        Button* settingsButton = nullptr;
        Button* menuButton = nullptr;
        std::vector<Button*> closeButtons;
        GameObject* settingPanel = nullptr;
        Slider* sensitivity = nullptr;
        CameraMovement* cameraMovement = nullptr;
        LoadingScreen* loadingScreen = nullptr;  // optional
        Toggle* audioToggle = nullptr;
    };
    // The slider and the toggle show the camera's sensitivity and the sound switch, and again each
    // time the panel opens.
    void Setup(Parts parts);

    void OnEnable() override;
    void OnDisable() override;

    void OnSettingButtonClick();
    void OnCloseButtonClick();
    void OnMenuButtonClick();
    void OnSensitivityChanged(float value);
    void OnAudioSettingsChanged(bool audioOn);

    bool PanelOpened() const;
    // Esc: opens the panel, or closes it when open.
    void TogglePanel();

private:
    LevelList* _levelList = nullptr;
    Ref<Button> _settingsButton;
    Ref<Button> _menuButton;
    std::vector<Ref<Button>> _closeButtons;
    Ref<GameObject> _settingPanel;
    Ref<Slider> _sensitivity;
    Ref<CameraMovement> _cameraMovement;
    Ref<LoadingScreen> _loadingScreen;
    Ref<Toggle> _audioToggle;
    bool _attached = false;
    // The controls' handlers, held while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
