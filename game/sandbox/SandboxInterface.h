// The Sandbox's pause and settings panel: opening it pauses the game; it saves the build, clears it
// after a confirmation, opens the shop, goes back to the menu, and sets look sensitivity and sound.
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
class GridClear;
class GridUserData;
class LevelList;
class LoadingScreen;
class Slider;
class Toggle;

class SandboxInterface final : public Behaviour {
public:
    struct Parts {
        LevelList* levelList = nullptr;
        GameObject* settingPanel = nullptr;
        Button* settingButton = nullptr;
        Button* menuButton = nullptr;
        Slider* sensitivity = nullptr;
        CameraMovement* cameraMovement = nullptr;
        std::vector<Button*> settingCloseButtons;
        Button* clearGridButton = nullptr;
        Button* saveGridButton = nullptr;
        Button* openShopButton = nullptr;
        // Closes the shop when it is open, otherwise opens it, and answers whether it is open now;
        // empty while the scene has no shop.
        std::function<bool()> toggleShop;
        GridClear* gridClear = nullptr;
        GridUserData* gridUserData = nullptr;
        GameObject* gridClearDialog = nullptr;
        Button* acceptClearGridButton = nullptr;
        Button* rejectClearGridButton = nullptr;
        LoadingScreen* loadingScreen = nullptr;  // optional
        Toggle* audioToggle = nullptr;
    };
    // Scene data: hides the panel and the dialog, and shows the current sensitivity and sound switch.
    void Setup(Parts parts);

    bool PanelOpened() const;
    bool DialogShown() const;
    // Esc with keyboard controls: opens the panel, or closes it (and a dialog over it).
    void TogglePanel();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSettingButtonClick();
    void OnCloseButtonClick();
    void OnMenuButtonClick();

private:
    void Listen(Button* button, std::function<void()> handler);

    Parts _parts;
    Ref<GameObject> _settingPanel;
    Ref<GameObject> _gridClearDialog;
    Ref<Button> _saveGridButton;
    Ref<CameraMovement> _cameraMovement;
    Ref<GridClear> _gridClear;
    Ref<GridUserData> _gridUserData;
    Ref<LoadingScreen> _loadingScreen;
    Ref<Slider> _sensitivity;
    Ref<Toggle> _audioToggle;
    // Removes the handlers attached while enabled.
    std::vector<Subscription> _subscriptions;
};

}  // namespace vg
