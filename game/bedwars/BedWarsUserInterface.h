// The BedWars match screen: the win panel once the player's team is the last in play, the death
// panel counting down to the player's return, and the settings panel that pauses the game, sets
// look sensitivity and sound, and starts a new match or goes back to the menu.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class Button;
class CameraMovement;
class CombatCharacter;
class IBedWarsTeamList;
class LevelList;
class LoadingScreen;
class LosePanel;
class Slider;
class Toggle;

class BedWarsUserInterface final : public Behaviour {
public:
    struct Parts {
        LevelList* levelList = nullptr;  // optional: a test scene without scene loading
        CameraMovement* cameraMovement = nullptr;
        CombatCharacter* player = nullptr;
        LosePanel* losePanel = nullptr;
        GameObject* settingsPanel = nullptr;
        GameObject* winPanel = nullptr;
        Button* settingsButton = nullptr;
        Button* newGameButton = nullptr;
        std::vector<Button*> menuButtons;
        Slider* sensitivity = nullptr;
        std::vector<Button*> closeSettingButtons;
        LoadingScreen* loadingScreen = nullptr;  // optional
        Toggle* audioToggle = nullptr;
    };

    // Scene data: hides the settings, death and win panels and shows whether sound is on.
    void Setup(Parts parts);
    // Called by the BedWars root while it composes; the list is borrowed for the scene's life.
    void Initialize(float delayToRespawn, IBedWarsTeamList& teamList);

    bool SettingsOpened() const;
    // Esc with keyboard controls: opens the settings panel, or closes it.
    void ToggleSettings();
    float CurrentDelay() const { return _currentDelay; }

    void OnSettingButtonClick();
    void OnCloseSettingButtonClick();
    void OnRestartButtonClick();
    void OnMenuButtonClick();
    void OnSensitivityChanged(float value);
    void OnAudioSettingsChanged(bool audioOn);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen(Button* button, std::function<void()> handler);
    void SetTimeScale(float scale);

    Parts _parts;
    Ref<CameraMovement> _cameraMovement;
    Ref<CombatCharacter> _player;
    Ref<LosePanel> _losePanel;
    Ref<GameObject> _settingsPanel;
    Ref<GameObject> _winPanel;
    Ref<Slider> _sensitivity;
    Ref<Toggle> _audioToggle;
    Ref<LoadingScreen> _loadingScreen;
    float _currentDelay = 0;
    float _maximumDelay = 0;
    IBedWarsTeamList* _teamList = nullptr;
    // Removes the handlers attached while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
