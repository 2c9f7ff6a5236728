// The buttons of a course's finish panel: run the course again, or go to the menu.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {
class Button;
class LevelList;
}  // namespace vg

namespace vg::obby {

class FinishPanel final : public Behaviour {
public:
    enum class Course { Obby, OnlyUp };

    void Setup(LevelList& levelList, Button& restartButton, Button& menuButton, Course course = Course::Obby);

    void OnEnable() override;
    void OnDisable() override;
    // The reloaded course unfreezes itself when its finish is created.
    void OnRestartButtonClick();
    void OnMenuButtonClick();

private:
    LevelList* _levelList = nullptr;
    Ref<Button> _restartButton;
    Ref<Button> _menuButton;
    Course _course = Course::Obby;
    Subscription _restartListener, _menuListener;
};

}  // namespace vg::obby
