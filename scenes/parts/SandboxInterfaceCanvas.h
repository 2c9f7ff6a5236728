// The Sandbox's own interface: the settings button, the pause panel with its save, clear, shop,
// menu, sensitivity and sound controls, the clear dialog, the coffee-break countdown, and the
// keyboard hints (slot numbers over the hotbar, the keys of the panels).
#pragma once

#include <vector>

namespace vg {

class Button;
class GameObject;
class Scene;
class SlotView;
class Slider;
class Text;
class Toggle;

namespace scenes {

struct SandboxInterfaceCanvas {
    GameObject* hud = nullptr;
    Button* settingButton = nullptr;
    GameObject* settingPanel = nullptr;
    Button* closeButton = nullptr;
    Button* resumeButton = nullptr;
    Button* saveButton = nullptr;
    Button* clearButton = nullptr;
    Button* shopButton = nullptr;
    Button* menuButton = nullptr;
    Slider* sensitivity = nullptr;
    Toggle* sound = nullptr;
    GameObject* clearDialog = nullptr;
    Button* acceptClear = nullptr;
    Button* rejectClear = nullptr;
    GameObject* coffeeBreak = nullptr;
    Text* coffeeBreakCount = nullptr;
    // The living bots' count, shown while any lives.
    GameObject* botsCount = nullptr;
    Text* botsCountText = nullptr;
    // Keyboard play only.
    GameObject* itemPanelButtonText = nullptr;
    GameObject* openInventoryButtonText = nullptr;
    std::vector<GameObject*> slotNumbers;
};

// hotbar: the slot views whose digit badges are hints; openInventory: the button the bag key sits on.
SandboxInterfaceCanvas BuildSandboxInterfaceCanvas(Scene& scene, const std::vector<SlotView*>& hotbar,
                                                   Button* openInventory);

}  // namespace scenes
}  // namespace vg
