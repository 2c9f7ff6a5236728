/*
 * Polls the level list every frame and shows or hides the chosen background and the bar to match.
 * It follows whatever operation it finds, whoever asked for the load.
 */
#include "game/frame/boot/LoadingScreen.h"

#include "engine/core/Errors.h"

namespace vg {

LoadingScreen::LoadingScreen(Parts parts)
    : _levelList(parts.levelList),
      _mainMenuBackground(parts.mainMenuBackground),
      _sandboxLevelBackground(parts.sandboxLevelBackground),
      _bedWarsLevelBackground(parts.bedWarsLevelBackground),
      _onlyUpLevelBackground(parts.onlyUpLevelBackground),
      _obbyLevelBackground(parts.obbyLevelBackground),
      _progressBar(parts.progressBar),
      _progressBarImage(parts.progressBarImage) {
    if (!_levelList)
        throw NullReferenceException("LoadingScreen needs the level list");
}

void LoadingScreen::Awake() {
    // Gives a load with no destination chosen a background; a choice made before Awake is
    // overwritten.
    _currentBackground = _mainMenuBackground;
    for (auto* background : {&_mainMenuBackground, &_sandboxLevelBackground, &_bedWarsLevelBackground,
                             &_onlyUpLevelBackground, &_obbyLevelBackground, &_progressBar})
        if (*background)
            (*background)->SetActive(false);
}

void LoadingScreen::Update() {
    const AsyncOperationPtr& operation = _levelList->LoadingOperation();
    bool loading = operation != nullptr;
    if (_currentBackground)
        _currentBackground->SetActive(loading);
    if (_progressBar)
        _progressBar->SetActive(loading);
    if (!loading)
        return;
    float p = operation->Progress();
    // Readings of 0.2, 0.5 and 0.4 leave the fill at 0.5, since the lower one is ignored.
    if (p > _progress) {
        _progress = p;
        if (_progressBarImage)
            _progressBarImage->SetFillAmount(p);
    }
}

}  // namespace vg
