// The hub's skins screen: the button that opens it, a button per skin list with a camera point at
// that part of the player, previous/next and the choose button, and the camera that glides there.
#pragma once

#include <vector>

namespace vg {

class Button;
class CustomizationMenu;
class GameObject;
class Localization;
class ModelRotation;
class Scene;
class SkinButton;
class SkinChooseButton;
struct SkinCatalogue;

namespace scenes {

struct PlayerParts;

struct SkinsScreen {
    Button* open = nullptr;
    Button* back = nullptr;
    // The screen's own object, shown while it is open.
    GameObject* menuObject = nullptr;
    CustomizationMenu* menu = nullptr;
    SkinChooseButton* chooseButton = nullptr;
    std::vector<SkinButton*> skinButtons;
    Button* previous = nullptr;
    Button* next = nullptr;
    // Turns the player's model while the screen is open; it needs the hub's input.
    ModelRotation* modelRotation = nullptr;
};

// On the canvas object `root`; the lists are the player's, in catalogue order. movementRoot is the
// object holding the player's movement root. localization may be null.
SkinsScreen BuildSkinsScreen(Scene& scene, GameObject& root, Localization* localization,
                             const PlayerParts& player, const SkinCatalogue& catalogue,
                             GameObject& movementRoot);

}  // namespace scenes
}  // namespace vg
