/*
 * Starts scene loads and publishes the current operation, which the loading screen polls each
 * frame; null there means nothing to show.
 */
#include "game/frame/boot/LevelList.h"

#include "engine/core/Log.h"

namespace vg {

LevelList::LevelList(SceneManager& sceneManager, SceneNames names)
    : _sceneManager(sceneManager),
      _mainMenuSceneName(std::move(names.mainMenu)),
      _bedWarsSceneName(std::move(names.bedWars)),
      _onlyUpSceneName(std::move(names.onlyUp)),
      _sandboxSceneName(std::move(names.sandbox)),
      _obbySceneName(std::move(names.obby)) {}

void LevelList::LoadScene(const std::string& sceneName) {
    Log::Info("Level list: loading '{0}'", sceneName);
    AsyncOperationPtr operation = _sceneManager.LoadSceneAsyncOrFail(sceneName);
    _loadingOperation = operation;
    // The callback captures this, so its subscription is held as a member and goes when the list
    // does.
    _completions.push_back(operation->Completed.Scoped([this](AsyncOperation&) { OnLoaded(); }));
}

void LevelList::OnLoaded() {
    // Any completion ends the load under way, a later one that replaced it included.
    _completions.clear();
    _loadingOperation = nullptr;
}

}  // namespace vg
