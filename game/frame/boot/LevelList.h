// The shared scene list: the scene name of the hub and of every mode, and the one load under way.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/SceneManager.h"

namespace vg {

struct LevelSceneNames {
    std::string mainMenu = "MainMenu";
    std::string bedWars = "BedWars";
    std::string onlyUp = "OnlyUp";
    std::string sandbox = "Sandbox";
    std::string obby = "Obby";
};

class LevelList {
public:
    using SceneNames = LevelSceneNames;

    explicit LevelList(SceneManager& sceneManager, SceneNames names = SceneNames{});
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    void LoadMainMenu() { LoadScene(_mainMenuSceneName); }
    void LoadBedWars() { LoadScene(_bedWarsSceneName); }
    void LoadOnlyUp() { LoadScene(_onlyUpSceneName); }
    void LoadSandbox() { LoadScene(_sandboxSceneName); }
    void LoadObby() { LoadScene(_obbySceneName); }
    void LoadScene(const std::string& sceneName);

    // The load under way, or null when idle.
    const AsyncOperationPtr& LoadingOperation() const { return _loadingOperation; }

private:
    void OnLoaded();

    SceneManager& _sceneManager;
    std::string _mainMenuSceneName;
    std::string _bedWarsSceneName;
    std::string _onlyUpSceneName;
    std::string _sandboxSceneName;
    std::string _obbySceneName;
    AsyncOperationPtr _loadingOperation;
    // One per load not yet followed by a completion; the first completion ends them all.
    std::vector<Subscription> _completions;
};

}  // namespace vg
