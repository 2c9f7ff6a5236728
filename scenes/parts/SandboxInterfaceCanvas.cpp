/*
 * Builds the Sandbox interface in one pass and returns pointers to the widgets that other code
 * must drive. Nothing is wired here: no button gets a handler, no text gets its number and no
 * panel is hidden, so the caller does all three through the returned struct. Two canvases are
 * made: the hud holds what belongs to play, and a higher one holds the pause panel, the clear
 * dialog and the coffee break. Objects the caller switches on and off are returned as the root of
 * their group, so one switch covers a shade and everything in it.
 */
#include "scenes/parts/SandboxInterfaceCanvas.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/items/inventory/SlotView.h"
#include "scenes/parts/InterfaceLabels.h"
#include "scenes/parts/SettingsControls.h"

namespace vg::scenes {

namespace {

// The hud sits over the inventory and the touch controls; the panel and the coffee break over both.
constexpr int HudSortingOrder = 11;
// Must stay greater than HudSortingOrder, or the hud would cover the pause panel and the dialog.
constexpr int PanelSortingOrder = 20;

}  // namespace

// Both the hotbar and the open button may be missing: null slots are skipped, and without a button
// its key hint stays null in the result.
SandboxInterfaceCanvas BuildSandboxInterfaceCanvas(Scene& scene, const std::vector<SlotView*>& hotbar,
                                                   Button* openInventory) {
    SandboxInterfaceCanvas out;
    Canvas* hud = ui::CreateCanvas(scene, "SandboxInterface");
    hud->SetSortingOrder(HudSortingOrder);
    out.hud = &hud->gameObject();
    out.settingButton = ui::CreateButton("Settings", *out.hud, "Settings", ButtonColor);
    // Under the health bar, with the shop button below it; the kill counter takes the top right.
    out.settingButton->GetComponent<RectTransform>()->Place(TopLeft, Vector2(16, -52), Vector2(150, 50));
    // The button's label is found by searching below the button, so a button without a text is
    // simply left as it is.
    if (Text* label = out.settingButton->gameObject().GetComponentInChildren<Text>())
        label->SetColor(Color::White());

    // Keyboard hints: the keys of the panels, a number over each hotbar slot.
    out.openInventoryButtonText = &Label(*out.hud, "KeysHint", "E bag    F shop\nQ drop   Esc pause", 20,
                                         BottomLeft, Vector2(16, 16), Vector2(300, 60), Color(1, 1, 1, 0.9f))
                                       ->gameObject();
    // The hint is a child of the button itself, so it follows the button's place. Readers of
    // itemPanelButtonText must allow for null.
    if (openInventory) {
        out.itemPanelButtonText = &Label(openInventory->gameObject(), "BagKey", "E", 18, TopRight,
                                         Vector2(-4, -2), Vector2(24, 24), Color::FromRgb(255, 230, 120))
                                       ->gameObject();
    }
    // The hotbar's digit badges are keyboard hints too: a touch screen has no number keys.
    for (SlotView* slot : hotbar)
        if (slot)
            for (Transform* child : slot->transform().Children())
                if (child->gameObject().Name() == "Badge")
                    out.slotNumbers.push_back(&child->gameObject());

    Canvas* panels = ui::CreateCanvas(scene, "SandboxSettings");
    panels->SetSortingOrder(PanelSortingOrder);
    GameObject& top = panels->gameObject();

    // The panel dims the paused game behind it and takes every press.
    Image* shade = ui::CreateImage("SettingPanel", top, Color(0, 0, 0, 0.45f));
    // The shade fills the whole canvas and is the parent of the panel, so switching settingPanel
    // switches the dimming and the controls together.
    shade->GetRectTransform()->Stretch();
    out.settingPanel = &shade->gameObject();
    Image* panel = ui::CreateImage("Panel", *out.settingPanel, OverlayPanelColor);
    // The panel reaches 280 to each side of its centre and 270 up and down. The close button at
    // (240, 230) is 56 wide and high, so it ends at 268 and 258, just inside the corner.
    panel->GetRectTransform()->Place(Centre, Vector2(0, 0), Vector2(560, 540));
    GameObject& p = panel->gameObject();
    Label(p, "Title", "Paused", 40, TopCentre, Vector2(0, -24), Vector2(400, 56));
    out.closeButton = PanelButton(p, "Close", "X", Vector2(240, 230), Vector2(56, 56), DangerColor);
    // Two columns of 240 wide buttons centred at -130 and 130 cover -250 to -10 and 10 to 250,
    // which leaves a gap of 20 between them.
    out.saveButton =
        PanelButton(p, "SaveGrid", "Save build", Vector2(-130, 140), Vector2(240, 64), AccentColor);
    out.clearButton =
        PanelButton(p, "ClearGrid", "Clear build", Vector2(130, 140), Vector2(240, 64), DangerColor);
    out.shopButton = PanelButton(p, "OpenShop", "Shop", Vector2(-130, 60), Vector2(240, 64));
    out.menuButton = PanelButton(p, "Menu", "Main menu", Vector2(130, 60), Vector2(240, 64));
    Label(p, "SensitivityLabel", "Look sensitivity", 24, Centre, Vector2(-150, -30), Vector2(220, 36));
    // The label covers -260 to -40 and the slider -30 to 250, so a wider slider would need a new
    // centre to stay clear of the label.
    out.sensitivity = CreateSensitivitySlider(p, "Sensitivity", Vector2(110, -30), 280);
    Label(p, "SoundLabel", "Sound", 24, Centre, Vector2(-150, -100), Vector2(220, 36));
    out.sound = CreateSoundToggle(p, "Sound", Vector2(-10, -100));
    out.resumeButton = PanelButton(p, "Resume", "Resume", Vector2(0, -200), Vector2(300, 70), AccentColor);

    // A sibling of the pause panel and not its child, so the dialog is shown and hidden
    // independently of it.
    Image* dialogShade = ui::CreateImage("ClearDialog", top, Color(0, 0, 0, 0.5f));
    dialogShade->GetRectTransform()->Stretch();
    out.clearDialog = &dialogShade->gameObject();
    Image* dialog = ui::CreateImage("Dialog", *out.clearDialog, OverlayPanelColor);
    dialog->GetRectTransform()->Place(Centre, Vector2(0, 0), Vector2(520, 260));
    Label(dialog->gameObject(), "Question", "Remove every block you placed?", 28, Centre, Vector2(0, 60),
          Vector2(480, 60));
    out.acceptClear = PanelButton(dialog->gameObject(), "AcceptClear", "Clear", Vector2(-120, -50),
                                  Vector2(200, 64), DangerColor);
    out.rejectClear =
        PanelButton(dialog->gameObject(), "RejectClear", "Cancel", Vector2(120, -50), Vector2(200, 64));

    Image* bots = ui::CreateImage("BotsCount", *out.hud, OverlayPanelColor);
    bots->GetRectTransform()->Place(TopCentre, Vector2(0, -16), Vector2(190, 48));
    // The box only informs, so it must not swallow presses meant for what lies beneath it.
    bots->SetRaycastTarget(false);
    out.botsCount = &bots->gameObject();
    Label(*out.botsCount, "Title", "Bots", 22, Centre, Vector2(-45, 0), Vector2(80, 40));
    // Starts empty; the count is written through botsCountText.
    out.botsCountText = Label(*out.botsCount, "Count", "", 28, Centre, Vector2(40, 0), Vector2(100, 40));

    Image* coffee = ui::CreateImage("CoffeeBreak", top, OverlayPanelColor);
    // The bots count takes 16 to 64 below the top edge, so starting at 90 keeps the two boxes
    // apart when both are shown.
    coffee->GetRectTransform()->Place(TopCentre, Vector2(0, -90), Vector2(420, 120));
    coffee->SetRaycastTarget(false);
    out.coffeeBreak = &coffee->gameObject();
    Label(*out.coffeeBreak, "Title", "Coffee break in", 28, TopCentre, Vector2(0, -10), Vector2(400, 40));
    out.coffeeBreakCount = Label(*out.coffeeBreak, "Count", "", 48, TopCentre, Vector2(0, -50),
                                 Vector2(200, 60), Color::FromRgb(255, 220, 90));
    return out;
}

}  // namespace vg::scenes
