/*
 * Ties two buttons to level loading, subscribing while the panel is enabled and unsubscribing when
 * it is disabled. The course chosen in Setup decides which level a restart loads.
 */
#include "game/courses/obby/FinishPanel.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/frame/boot/LevelList.h"

namespace vg::obby {

void FinishPanel::Setup(LevelList& levelList, Button& restartButton, Button& menuButton, Course course) {
    // Drops listeners on earlier buttons first: OnEnable skips a subscription that is still
    // active, so a second Setup would otherwise stay tied to the old ones.
    OnDisable();
    _levelList = &levelList;
    _restartButton = Ref<Button>(&restartButton);
    _menuButton = Ref<Button>(&menuButton);
    _course = course;
    // A panel that is already enabled must subscribe now.
    if (IsActiveAndEnabled())
        OnEnable();
}

void FinishPanel::OnEnable() {
    if (Button* restart = _restartButton.Get(); restart && !_restartListener.Active())
        _restartListener = restart->OnClick().Listen([this] { OnRestartButtonClick(); });
    if (Button* menu = _menuButton.Get(); menu && !_menuListener.Active())
        _menuListener = menu->OnClick().Listen([this] { OnMenuButtonClick(); });
}

void FinishPanel::OnDisable() {
    _restartListener.Reset();
    _menuListener.Reset();
}

void FinishPanel::OnRestartButtonClick() {
    if (!_levelList)
        return;
    if (_course == Course::OnlyUp)
        _levelList->LoadOnlyUp();
    else
        _levelList->LoadObby();
}

void FinishPanel::OnMenuButtonClick() {
    if (_levelList)
        _levelList->LoadMainMenu();
    // The Obby finish sets the time scale to 0, so the menu would stay frozen without this.
    scene().Context().time->SetTimeScale(1);
}

}  // namespace vg::obby
