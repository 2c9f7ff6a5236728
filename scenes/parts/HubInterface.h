// The hub's interface: the modes panel with one start card per mode (shown by its portal), the
// tutorial panel, the settings panel, the search panel shown before BedWars, the language buttons
// and the leaderboard window with its sign-in warning. Labels follow the interface language.
#pragma once

#include <array>
#include <string>

#include "scenes/parts/MetaControls.h"

namespace vg {

class Button;
class Canvas;
class GameObject;
class Localization;
class Scene;
class Slider;
class Text;
class Toggle;

namespace scenes {

inline constexpr const char* HubInterfaceName = "HubInterface";

struct HubModeCard {
    // The card is the start button: the portal shows its object, a close button hides it.
    Button* start = nullptr;
    Button* tutorial = nullptr;
    GameObject* description = nullptr;
};

struct HubInterface {
    Canvas* canvas = nullptr;
    GameObject* modesPanel = nullptr;
    Button* closeModesPanel = nullptr;
    // In the order BedWars, Sandbox, OnlyUp, Obby.
    std::array<HubModeCard, 4> modes;
    GameObject* tutorialPanel = nullptr;
    Button* closeTutorial = nullptr;
    GameObject* searchPanel = nullptr;
    Button* settings = nullptr;
    GameObject* settingsPanel = nullptr;
    Slider* sensitivity = nullptr;
    Toggle* sound = nullptr;
    Button* closeSettings = nullptr;
    // The language buttons and the leaderboard window with its warning.
    MetaControls meta;
};

// localization may be null (labels then stay in English).
HubInterface BuildHubInterface(Scene& scene, Localization* localization);

}  // namespace scenes
}  // namespace vg
