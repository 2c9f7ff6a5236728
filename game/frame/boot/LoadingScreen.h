// Shows the chosen destination's background and a bar that never moves backwards while a load runs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IFillImage.h"
#include "game/frame/boot/LevelList.h"

namespace vg {

// The Load methods here pick a background and start nothing; the load itself is asked of the level
// list.
class LoadingScreen final : public Behaviour {
public:
    // The level list is required and the constructor throws without it; each other part may be
    // left empty and is then skipped.
    struct Parts {
        LevelList* levelList = nullptr;
        Ref<GameObject> mainMenuBackground;
        Ref<GameObject> sandboxLevelBackground;
        Ref<GameObject> bedWarsLevelBackground;
        Ref<GameObject> onlyUpLevelBackground;
        Ref<GameObject> obbyLevelBackground;
        Ref<GameObject> progressBar;
        // A plain pointer, unlike the Ref parts, so the image must outlive the screen.
        IFillImage* progressBarImage = nullptr;
    };

    explicit LoadingScreen(Parts parts);

    // Takes effect at the next Update, which shows the choice if a load is under way.
    void LoadMainMenu() { _currentBackground = _mainMenuBackground; }
    void LoadBedWars() { _currentBackground = _bedWarsLevelBackground; }
    void LoadOnlyUp() { _currentBackground = _onlyUpLevelBackground; }
    void LoadSandbox() { _currentBackground = _sandboxLevelBackground; }
    void LoadObby() { _currentBackground = _obbyLevelBackground; }

    void Awake() override;
    void Update() override;

    // Highest progress seen so far, which can be above the running operation's own value.
    float Progress() const { return _progress; }
    GameObject* CurrentBackground() const { return _currentBackground.Get(); }

private:
    LevelList* _levelList;
    Ref<GameObject> _mainMenuBackground;
    Ref<GameObject> _sandboxLevelBackground;
    Ref<GameObject> _bedWarsLevelBackground;
    Ref<GameObject> _onlyUpLevelBackground;
    Ref<GameObject> _obbyLevelBackground;
    Ref<GameObject> _progressBar;
    IFillImage* _progressBarImage;
    float _progress = 0;
    Ref<GameObject> _currentBackground;
};

}  // namespace vg
