// The BedWars screen's widgets: the settings button, a panel per team along the top, the keyboard
// hints, and the death, win and settings panels over the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace vg {

class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
class Toggle;
struct UiSprite;

namespace scenes {

struct BedWarsTeamPanel {
    Image* background = nullptr;
    Text* count = nullptr;
};

struct BedWarsInterfaceCanvas {
    GameObject* hud = nullptr;
    Button* settingsButton = nullptr;
    std::vector<BedWarsTeamPanel> teams;
    std::shared_ptr<UiSprite> aliveTeamBackground;
    std::shared_ptr<UiSprite> deadTeamBackground;
    // Shown only with keyboard and mouse.
    GameObject* keyHints = nullptr;

    GameObject* deathPanel = nullptr;
    Text* deathCount = nullptr;
    Button* deathMenu = nullptr;

    GameObject* winPanel = nullptr;
    Button* newGame = nullptr;
    Button* winMenu = nullptr;

    GameObject* settingsPanel = nullptr;
    Button* settingsClose = nullptr;
    Button* resume = nullptr;
    Button* settingsMenu = nullptr;
    Slider* sensitivity = nullptr;
    Toggle* sound = nullptr;
};

// One team panel per name, in order, each drawn with its team's colour.
BedWarsInterfaceCanvas BuildBedWarsInterfaceCanvas(Scene& scene, const std::vector<std::string>& teamNames,
                                                   const std::vector<Color>& teamColors);

}  // namespace scenes
}  // namespace vg
