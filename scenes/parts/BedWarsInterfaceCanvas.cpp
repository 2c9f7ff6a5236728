/*
 * Builds two canvases, one for the screen during play and a higher one for the death, win and
 * settings panels, and returns pointers to the widgets a caller needs. It sets layout, colours and
 * click sounds, but neither hides the panels nor gives the buttons created here an action, so both
 * are left to the caller. The team row is worked out from the number of teams and centred on the
 * top edge.
 */
#include "scenes/parts/BedWarsInterfaceCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSprite.h"
#include "game/frame/audio/ButtonClickSound.h"
#include "scenes/parts/InterfaceLabels.h"
#include "scenes/parts/SettingsControls.h"

namespace vg::scenes {

namespace {

// The hud sits over the inventory and the touch controls; the panels over both.
constexpr int HudSortingOrder = 11;
constexpr int PanelSortingOrder = 20;
// Width plus gap makes a step of 96 from one team panel to the next.
constexpr float TeamPanelWidth = 86, TeamPanelHeight = 54, TeamPanelGap = 10;
// BedWars buttons click when pressed.
Button* Clicking(Button* button) {
    // Returns the button it was given, so that a creation call can be wrapped and assigned in one
    // expression.
    button->gameObject().AddComponent<ButtonClickSound>(button);
    return button;
}

// A team whose bed is gone: the same rounded shape, faded, crossed out.
std::shared_ptr<UiSprite> CrossedOut(const UiSprite& alive) {
    // Copying the sprite copies only its shared pointer to the texture. The pixels are therefore
    // cloned as well, or fading them would also fade the living teams' panel; the clone gets its
    // own id so the two textures stay distinct.
    auto sprite = std::make_shared<UiSprite>(alive);
    auto texture = std::make_shared<UiTexture>(*alive.texture);
    texture->id = NewUiTextureId();
    const int w = texture->width, h = texture->height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, with alpha at index 3. The cast widens the product before it
            // can overflow an int.
            uint8_t* px = &texture->rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Pixel centres scaled to the range 0 to 1: in a 64-pixel row, x 0 gives about 0.008
            // and x 63 about 0.992.
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // A small u - v marks one diagonal and a sum near 1 the other. The point (0.30, 0.69)
            // sums to 0.99 and so is on the cross, while (0.30, 0.50) misses both.
            bool cross = std::abs(u - v) < 0.06f || std::abs(u + v - 1) < 0.06f;
            bool inside = u > 0.2f && u < 0.8f && v > 0.2f && v < 0.8f;
            // Alpha is scaled, not replaced, so transparent corners stay transparent and the
            // rounded outline survives. Off the cross a full 255 becomes 89; on it the value is
            // kept.
            px[3] = static_cast<uint8_t>(px[3] * (cross && inside ? 1.0f : 0.35f));
        }
    sprite->texture = std::move(texture);
    // Sliced at the corners, the cross would stretch across the middle: drawn whole instead.
    sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = 0;
    return sprite;
}

// A full-screen shade holding a centred panel; the shade takes every press while it is up.
GameObject& ShadedPanel(GameObject& top, const std::string& name, Vector2 size, float shade,
                        GameObject*& out) {
    // The out parameter receives the shade, which is the object to show or hide as a whole, while
    // the returned inner panel is the parent for the widgets.
    Image* back = ui::CreateImage(name, top, Color(0, 0, 0, shade));
    back->GetRectTransform()->Stretch();
    out = &back->gameObject();
    Image* panel = ui::CreateImage("Panel", *out, OverlayPanelColor);
    panel->GetRectTransform()->Place(Centre, Vector2(0, 0), size);
    return panel->gameObject();
}

}  // namespace

BedWarsInterfaceCanvas BuildBedWarsInterfaceCanvas(Scene& scene, const std::vector<std::string>& teamNames,
                                                   const std::vector<Color>& teamColors) {
    BedWarsInterfaceCanvas out;
    Canvas* hud = ui::CreateCanvas(scene, "BedWarsInterface");
    hud->SetSortingOrder(HudSortingOrder);
    out.hud = &hud->gameObject();
    out.settingsButton = ui::CreateButton("Settings", *out.hud, "Settings", ButtonColor);
    // Under the health bar; the kill counter takes the top right.
    out.settingsButton->GetComponent<RectTransform>()->Place(TopLeft, Vector2(16, -52), Vector2(150, 50));
    out.settingsButton->gameObject().AddComponent<ButtonClickSound>(out.settingsButton);
    // The label is looked up among the button's children and may be absent, hence the check.
    if (Text* label = out.settingsButton->gameObject().GetComponentInChildren<Text>())
        label->SetColor(Color::White());

    // The team panels in a row along the top: colour, bed or no bed, members.
    out.aliveTeamBackground = MakeRoundedRectSprite(64, 14);
    // One faded sprite is made up front for all the teams; each panel's colour comes from its
    // image, so the sprite need not differ by team.
    out.deadTeamBackground = CrossedOut(*out.aliveTeamBackground);
    // Only teams with both a name and a colour get a panel; extra entries in the longer list are
    // ignored.
    const size_t count = std::min(teamNames.size(), teamColors.size());
    // There is one gap fewer than there are panels: four teams take 4 * 96 - 10 = 374. With no
    // teams this is -10, but nothing below uses it then.
    const float row = static_cast<float>(count) * (TeamPanelWidth + TeamPanelGap) - TeamPanelGap;
    for (size_t i = 0; i < count; ++i) {
        Image* back = ui::CreateImage("Team " + teamNames[i], *out.hud, teamColors[i]);
        back->SetSprite(out.aliveTeamBackground);
        back->SetType(ImageType::Sliced);
        // The panels are for display, so they must not catch presses.
        back->SetRaycastTarget(false);
        // Centre of panel i, counted from the middle of the row: four teams land at -144, -48, 48
        // and 144.
        float x =
            -row * 0.5f + TeamPanelWidth * 0.5f + static_cast<float>(i) * (TeamPanelWidth + TeamPanelGap);
        // The top edge is at -39, so the panel ends at -93; the "you" label below starts at -97,
        // leaving 4 units between them.
        back->GetRectTransform()->Place(TopCentre, Vector2(x, -12 - TeamPanelHeight * 0.5f),
                                        Vector2(TeamPanelWidth, TeamPanelHeight));
        Label(back->gameObject(), "Name", teamNames[i], 16, TopCentre, Vector2(0, -10),
              Vector2(TeamPanelWidth, 18));
        Text* members =
            Label(back->gameObject(), "Count", "0", 26, Centre, Vector2(0, -8), Vector2(TeamPanelWidth, 30));
        // Entries keep the order of the names passed in, so an index into teams is also an index
        // into teamNames.
        out.teams.push_back({back, members});
    }
    // "You" just under the player's panel, which comes first (a panel's place is its top edge).
    if (count > 0)
        Label(*out.hud, "You", "you", 16, TopCentre,
              Vector2(-row * 0.5f + TeamPanelWidth * 0.5f, -12 - TeamPanelHeight * 1.5f - 4),
              Vector2(TeamPanelWidth, 20), Color(1, 1, 1, 0.9f));

    // Label returns a reference to the text; its game object is kept because the hints are shown
    // or hidden as a whole.
    out.keyHints = &Label(*out.hud, "KeysHint", "E bag    F shop (at the shopkeeper)\nQ drop   Esc pause", 20,
                          BottomLeft, Vector2(16, 16), Vector2(420, 60), Color(1, 1, 1, 0.9f))
                        ->gameObject();
    out.keyHints->GetComponent<Text>()->SetAlignment(TextAnchor::LowerLeft);

    // A canvas of its own gives the panels a sorting order apart from the hud's.
    Canvas* panels = ui::CreateCanvas(scene, "BedWarsPanels");
    panels->SetSortingOrder(PanelSortingOrder);
    GameObject& top = panels->gameObject();

    // The death panel: no shade, the world stays in view while the countdown runs.
    Image* death = ui::CreateImage("DeathPanel", top, Color(0.35f, 0.02f, 0.02f, 0.55f));
    death->GetRectTransform()->Place(Centre, Vector2(0, 120), Vector2(460, 190));
    out.deathPanel = &death->gameObject();
    Label(*out.deathPanel, "Title", "You died", 40, TopCentre, Vector2(0, -34), Vector2(420, 50));
    Label(*out.deathPanel, "RespawnIn", "Back in", 22, Centre, Vector2(-60, 0), Vector2(140, 40));
    // Starts empty; the number is written later through deathCount.
    out.deathCount = Label(*out.deathPanel, "Count", "", 40, Centre, Vector2(50, 0), Vector2(140, 50),
                           Color::FromRgb(255, 220, 90));
    out.deathMenu = Clicking(PanelButton(*out.deathPanel, "Menu", "Menu", Vector2(0, -60), Vector2(180, 50)));

    // The shade goes into out.winPanel, while win is the inner panel that holds the texts and
    // buttons. The settings panel below is split the same way.
    GameObject& win = ShadedPanel(top, "WinPanel", Vector2(560, 340), 0.4f, out.winPanel);
    Label(win, "Title", "Victory!", 56, TopCentre, Vector2(0, -60), Vector2(500, 70),
          Color::FromRgb(255, 215, 80));
    Label(win, "Text", "Every other bed is broken and every foe is down.", 22, Centre, Vector2(0, 20),
          Vector2(520, 40));
    out.newGame =
        Clicking(PanelButton(win, "NewGame", "New game", Vector2(-120, -100), Vector2(210, 64), AccentColor));
    out.winMenu = Clicking(PanelButton(win, "Menu", "Menu", Vector2(120, -100), Vector2(210, 64)));

    GameObject& settings = ShadedPanel(top, "SettingsPanel", Vector2(560, 460), 0.45f, out.settingsPanel);
    Label(settings, "Title", "Paused", 40, TopCentre, Vector2(0, -24), Vector2(400, 56));
    out.settingsClose =
        Clicking(PanelButton(settings, "Close", "X", Vector2(240, 190), Vector2(56, 56), DangerColor));
    Label(settings, "SensitivityLabel", "Look sensitivity", 24, Centre, Vector2(-150, 70), Vector2(220, 36));
    out.sensitivity = CreateSensitivitySlider(settings, "Sensitivity", Vector2(110, 70), 280);
    Label(settings, "SoundLabel", "Sound", 24, Centre, Vector2(-150, 0), Vector2(220, 36));
    out.sound = CreateSoundToggle(settings, "Sound", Vector2(-10, 0));
    out.settingsMenu =
        Clicking(PanelButton(settings, "Menu", "Main menu", Vector2(0, -80), Vector2(300, 64)));
    out.resume =
        Clicking(PanelButton(settings, "Resume", "Resume", Vector2(0, -165), Vector2(300, 70), AccentColor));
    return out;
}

}  // namespace vg::scenes
