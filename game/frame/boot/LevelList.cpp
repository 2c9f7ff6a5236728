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
    _handlerId = operation->Completed.Subscribe([this](AsyncOperation&) { OnLoaded(); });
}

void LevelList::OnLoaded() {
    // Removes the handler from the operation held now, which a later load may have replaced.
    if (_loadingOperation)
        _loadingOperation->Completed.Unsubscribe(_handlerId);
    _loadingOperation = nullptr;
}

}  // namespace vg
