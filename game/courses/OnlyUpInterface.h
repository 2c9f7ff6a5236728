// The OnlyUp settings: a button opens a panel that pauses the game, with the camera sensitivity,
// the sound switch, close buttons and the way back to the menu.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class CameraMovement;
class LevelList;
class LoadingScreen;
class Slider;
class Toggle;

class OnlyUpInterface final : public Behaviour {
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
    // The slider and the toggle show the camera's sensitivity and the sound switch.
    void Setup(Parts parts);

    void OnEnable() override;
    void OnDisable() override;

    void OnSettingButtonClick();
    void OnCloseButtonClick();
    void OnMenuButtonClick();
    void OnSensitivityChanged(float value);
    void OnAudioSettingsChanged(bool audioOn);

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
    int _settingsListener = 0, _menuListener = 0, _sensitivityListener = 0, _audioListener = 0;
    std::vector<int> _closeListeners;
};

}  // namespace vg
