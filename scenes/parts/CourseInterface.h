// The interface of the course scenes: the run timer, the checkpoint counter, the carry-to-checkpoint
// button, the language buttons, the leaderboard window with its warning, the finish or win panel,
// the OnlyUp settings or Obby pause panel and a trampoline's force panel. Labels follow the interface
// language.
#pragma once

#include <string>

#include "scenes/parts/MetaControls.h"

namespace vg {

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Localization;
class Scene;
class Slider;
class Text;
class TimeCountView;
class Toggle;

namespace scenes {

inline constexpr const char* CourseInterfaceName = "CourseInterface";

struct CourseInterface {
    Canvas* canvas = nullptr;
    TimeCountView* timer = nullptr;
    Text* points = nullptr;
    Button* carry = nullptr;
    CanvasGroup* carryGroup = nullptr;
    // The language buttons and the leaderboard window with its warning.
    MetaControls meta;
    // The Obby's finish panel or the OnlyUp win panel.
    GameObject* finishPanel = nullptr;
    Text* bestScore = nullptr;
    Text* currentScore = nullptr;
    Button* restart = nullptr;
    Button* menu = nullptr;
    // OnlyUp's settings, the Obby's pause panel.
    Button* settings = nullptr;
    GameObject* settingsPanel = nullptr;
    Slider* sensitivity = nullptr;
    Toggle* sound = nullptr;
    Button* settingsMenu = nullptr;
    Button* settingsClose = nullptr;
};

struct TrampolinePanel {
    Button* open = nullptr;
    GameObject* panel = nullptr;
    Button* plus = nullptr;
    Button* minus = nullptr;
    Text* force = nullptr;
    Button* close = nullptr;
};

// localization may be null (labels then stay in English).
CourseInterface BuildCourseInterface(Scene& scene, Localization* localization, bool onlyUp);
TrampolinePanel BuildTrampolinePanel(Scene& scene, CourseInterface& hud, Localization* localization);

}  // namespace scenes
}  // namespace vg
