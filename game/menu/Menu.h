// The hub's interface: the modes panel and its start buttons (BedWars after a search delay), the
// tutorial panel with a description per mode, the settings panel that pauses the game, and the
// leaderboard button when the build offers one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class CameraMovement;
class ICustomizationMenu;
class LevelList;
class LoadingScreen;
class Slider;
class Toggle;

class Menu final : public Behaviour {
public:
    struct Parts {
        // Scene loading.
        LevelList* levelList = nullptr;
        LoadingScreen* loadingScreen = nullptr;  // optional
        float loadDelay = 3;
        GameObject* searchPanel = nullptr;
        // Modes.
        GameObject* modesPanel = nullptr;
        Button* bedWarsButton = nullptr;
        Button* onlyUpButton = nullptr;
        Button* sandboxButton = nullptr;
        Button* obbyButton = nullptr;
        std::vector<Button*> closeModesPanel;
        // Tutorials.
        GameObject* tutorialPanel = nullptr;
        Button* tutorialBedWarsButton = nullptr;
        Button* tutorialOnlyUpButton = nullptr;
        Button* tutorialSandboxButton = nullptr;
        Button* tutorialObbyButton = nullptr;
        GameObject* tutorialDescriptionBedWars = nullptr;
        GameObject* tutorialDescriptionOnlyUp = nullptr;
        GameObject* tutorialDescriptionSandbox = nullptr;
        GameObject* tutorialDescriptionObby = nullptr;
        std::vector<Button*> closeTutorialButtons;
        // Settings.
        Button* settingsButton = nullptr;
        Button* closeSettingsButton = nullptr;
        GameObject* settingPanel = nullptr;
        Slider* sensitivity = nullptr;
        Toggle* audioToggle = nullptr;
        CameraMovement* cameraMovement = nullptr;
        // Skins and leaderboard; each may be absent. The skins screen lives on its object.
        ICustomizationMenu* customizationMenu = nullptr;
        GameObject* customizationMenuObject = nullptr;
        Button* customizationButton = nullptr;
        Button* backToMenuButton = nullptr;
        Button* leaderboardButton = nullptr;
        bool leaderboardButtonActive = false;
    };
    // Scene data; the panels start hidden. loadDelay must be a finite number of seconds, 0 or more.
    void Setup(Parts parts);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Each loads its mode behind that mode's loading background.
    void StartBedWars();
    void StartOnlyUp();
    void StartSandbox();
    void StartObby();

private:
    void Listen(Button* button, std::function<void()> action);
    void OnBedWarsButtonClick();
    void ShowTutorial(const Ref<GameObject>& description);
    void CloseTutorial();
    void CloseModesPanel();
    void OpenSettings();
    void CloseSettings();
    void OpenCustomization();
    void CloseCustomization();

    LevelList* _levelList = nullptr;
    Ref<LoadingScreen> _loadingScreen;
    float _loadDelay = 3;
    Ref<GameObject> _searchPanel;
    Ref<GameObject> _modesPanel;
    Ref<Button> _bedWarsButton, _onlyUpButton, _sandboxButton, _obbyButton;
    std::vector<Ref<Button>> _closeModesPanel;
    Ref<GameObject> _tutorialPanel;
    Ref<Button> _tutorialBedWarsButton, _tutorialOnlyUpButton, _tutorialSandboxButton, _tutorialObbyButton;
    Ref<GameObject> _tutorialDescriptionBedWars, _tutorialDescriptionOnlyUp, _tutorialDescriptionSandbox,
        _tutorialDescriptionObby;
    std::vector<Ref<Button>> _closeTutorialButtons;
    Ref<Button> _settingsButton, _closeSettingsButton;
    Ref<GameObject> _settingPanel;
    Ref<Slider> _sensitivity;
    Ref<Toggle> _audioToggle;
    Ref<CameraMovement> _cameraMovement;
    ICustomizationMenu* _customizationMenu = nullptr;
    Ref<GameObject> _customizationMenuObject;
    Ref<Button> _customizationButton;
    Ref<Button> _backToMenuButton, _leaderboardButton;
    bool _leaderboardButtonActive = false;

    bool _attached = false;
    // The controls' handlers, held while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
