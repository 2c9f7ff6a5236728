/*
 * Lays out the hub's screen: the hint, the settings button, a card for each mode, the tutorial,
 * settings and search panels, and the language and leaderboard controls. The mode tables are
 * walked by index, so one position means the same mode in ModeTexts, ModeColors and the returned
 * cards. BuildHubInterface only builds and returns pointers; opening panels and starting modes is
 * left to the caller.
 */
#include "scenes/parts/HubInterface.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/menu/LocalizedText.h"
#include "scenes/parts/HubPalette.h"
#include "scenes/parts/InterfaceLabels.h"
#include "scenes/parts/SettingsControls.h"

namespace vg::scenes {

namespace {

// Above the touch controls, so a press on a button never turns the view.
constexpr int InterfaceSortingOrder = 10;

// mode is the key: it names the card's objects and its phrases, while title and tutorial are only
// the English wording. "Obby", for example, gives the button "ObbyButton" and the phrase
// "TutorialObby".
struct ModeText {
    const char* mode;
    const char* title;
    const char* tutorial;
};
// The English texts; the localization tables hold both languages under the phrase names.
constexpr ModeText ModeTexts[] = {
    {"BedWars", "BedWars",
     "Four teams, four islands, one bed each. Bridge out with blocks, buy swords and bows with the iron and "
     "gold your island makes, and break the other beds. A player whose bed is gone does not come back: the "
     "last team standing wins."},
    {"Sandbox", "Sandbox",
     "Build anything: every block, tool and weapon is free in the shop. Place with a click or a tap, dig "
     "with a pick, light dynamite, call in bots and fight them. Save your build in the pause panel and it "
     "is there the next time."},
    {"OnlyUp", "OnlyUp",
     "Climb. Jump from ledge to ledge up a tower that reaches the clouds. Green pads throw you high; flags "
     "are checkpoints, and a fall brings you back to the last one. How high can you get?"},
    {"Obby", "Obby",
     "A parkour course against the clock. Jump the gaps, dodge the red spikes and run through every flag. "
     "Fall and you are back at your last checkpoint; reach the finish to set your best time."},
};

// Returns the text it was given so that the call can wrap a Phrase in place.
Text* Wrapped(Text* text) {
    text->SetWrap(true);
    return text;
}

// The stripe, title and tutorial button are children of the start button, so deactivating that one
// object hides the whole card. Their positions are relative to the button, which sits 70 left of
// the panel's middle and 40 below it.
HubModeCard BuildModeCard(GameObject& panel, InterfaceLabels& labels, Localization* localization,
                          const ModeText& text, Color color) {
    HubModeCard card;
    // The whole card starts the mode; its name and the tutorial button ride on it.
    card.start = ui::CreateButton(std::string(text.mode) + "Button", panel, "Play", AccentColor);
    card.start->GetComponent<RectTransform>()->Place(Centre, Vector2(-70, -40), Vector2(300, 90));
    // This button comes from ui::CreateButton and not from labels, so its text is tied to the
    // language by hand. Without a localization it stays "Play".
    if (Text* label = card.start->gameObject().GetComponentInChildren<Text>()) {
        label->SetFontSize(40);
        label->SetColor(Color::White());
        if (localization)
            label->gameObject().AddComponent<LocalizedText>()->Setup(*label, "Play", *localization);
    }
    Image* stripe = ui::CreateImage("Stripe", card.start->gameObject(), color);
    // An x of 70 cancels the button's -70 and centres the stripe on the panel; y = 161 - 40 = 121
    // puts it at the top edge, which lies at 125.
    stripe->GetRectTransform()->Place(Centre, Vector2(70, 161), Vector2(600, 12));
    stripe->SetRaycastTarget(false);
    Text* title = labels.Phrase(card.start->gameObject(), text.mode, text.title, 44, Centre, Vector2(70, 75),
                                Vector2(520, 60));
    title->SetColor(Color::White());
    // In the panel's terms this is x = 265 - 70 = 195, so it spans 105 to 285, clear of the start
    // button's right edge at 80.
    card.tutorial = labels.Button_(card.start->gameObject(), "HowToPlay", "How to play", Centre,
                                   Vector2(265, 0), Vector2(180, 70));
    // The four cards share the phrase "HowToPlay", so the object is renamed afterwards to tell
    // them apart, as in "TutorialBedWarsButton".
    card.tutorial->gameObject().SetName(std::string("Tutorial") + text.mode + "Button");
    return card;
}

}  // namespace

// A null localization leaves the labels in English.
HubInterface BuildHubInterface(Scene& scene, Localization* localization) {
    HubInterface hud;
    InterfaceLabels labels(localization);
    hud.canvas = ui::CreateCanvas(scene, HubInterfaceName);
    hud.canvas->SetSortingOrder(InterfaceSortingOrder);
    GameObject& root = hud.canvas->gameObject();

    Image* hintBack = ui::CreateImage("HintBack", root, Color(0.08f, 0.09f, 0.13f, 0.55f));
    hintBack->GetRectTransform()->Place(TopCentre, Vector2(150, -40), Vector2(560, 50));
    hintBack->SetRaycastTarget(false);
    Text* hint = labels.Phrase(hintBack->gameObject(), "HubHint", "Walk into a portal to choose a mode", 28,
                               Centre, Vector2(0, 0), Vector2(540, 44));
    hint->SetColor(Color::White());

    hud.settings = labels.Button_(root, "Settings", "Settings", TopLeft, Vector2(149, -40), Vector2(268, 50));
    BuildMetaButtons(hud.meta, root, labels, -100);

    // The modes panel sits low in the middle, between the stick and the jump button.
    hud.modesPanel = labels.Panel(root, "ModesPanel", Vector2(600, 250));
    // Moves the panel from where Panel put it to the bottom of the screen: 250 tall around 160, it
    // runs from 35 to 285 units above the edge.
    hud.modesPanel->GetComponent<RectTransform>()->Place(BottomCentre, Vector2(0, 160), Vector2(600, 250));
    hud.closeModesPanel = labels.Button_(*hud.modesPanel, "CloseModes", "X", TopRight, Vector2(-30, -30),
                                         Vector2(48, 48), Color::FromRgb(150, 60, 60));
    // The cards all go to the same spot in the panel, so only one can be shown at a time. A new
    // mode needs an entry in both tables and a place in hud.modes.
    for (size_t i = 0; i < hud.modes.size(); ++i)
        hud.modes[i] = BuildModeCard(*hud.modesPanel, labels, localization, ModeTexts[i], ModeColors[i]);

    hud.tutorialPanel = labels.Panel(root, "TutorialPanel", Vector2(720, 440));
    labels.Phrase(*hud.tutorialPanel, "HowToPlay", "How to play", 38, TopCentre, Vector2(0, -40),
                  Vector2(500, 56));
    // The four descriptions also lie on top of one another; each is kept in its mode's card so
    // that the caller can show the one that fits.
    for (size_t i = 0; i < hud.modes.size(); ++i) {
        const ModeText& text = ModeTexts[i];
        Text* description =
            Wrapped(labels.Phrase(*hud.tutorialPanel, std::string("Tutorial") + text.mode, text.tutorial, 27,
                                  Centre, Vector2(0, 10), Vector2(640, 250)));
        description->SetAlignment(TextAnchor::UpperLeft);
        // Renamed only after Phrase has used "Tutorial" plus the mode as the phrase name.
        description->gameObject().SetName(std::string("TutorialDescription") + text.mode);
        hud.modes[i].description = &description->gameObject();
    }
    hud.closeTutorial = labels.Button_(*hud.tutorialPanel, "Close", "Close", BottomCentre, Vector2(0, 50),
                                       Vector2(200, 60), AccentColor);

    hud.settingsPanel = labels.Panel(root, "SettingsPanel", Vector2(560, 320));
    labels.Phrase(*hud.settingsPanel, "Settings", "Settings", 36, TopCentre, Vector2(0, -40),
                  Vector2(400, 50));
    labels.Phrase(*hud.settingsPanel, "Sensitivity", "Sensitivity", 26, Centre, Vector2(-170, 40),
                  Vector2(180, 40));
    hud.sensitivity = CreateSensitivitySlider(*hud.settingsPanel, "SensitivitySlider", Vector2(90, 40), 300);
    labels.Phrase(*hud.settingsPanel, "Sound", "Sound", 26, Centre, Vector2(-170, -30), Vector2(180, 40));
    hud.sound = CreateSoundToggle(*hud.settingsPanel, "SoundToggle", Vector2(-40, -30));
    hud.closeSettings = labels.Button_(*hud.settingsPanel, "Close", "Close", Centre, Vector2(0, -110),
                                       Vector2(210, 60), AccentColor);
    // The only panel hidden in this function; the modes, tutorial and search panels are left as
    // built for the caller to deal with.
    hud.settingsPanel->SetActive(false);

    // Covers the screen while BedWars looks for players: nothing else can be pressed meanwhile.
    Image* search = ui::CreateImage("SearchPanel", root, Color(0.05f, 0.06f, 0.1f, 0.82f));
    // Fills the canvas and, unlike the decorations, keeps its raycast target, which is how it
    // stops presses from reaching what lies below.
    search->GetRectTransform()->Stretch();
    hud.searchPanel = &search->gameObject();
    labels.Phrase(*hud.searchPanel, "SearchingPlayers", "Looking for players...", 44, Centre, Vector2(0, 30),
                  Vector2(800, 70));
    // Index 0 is BedWars, so the little bed wears that mode's colour and would change with the
    // order of the table.
    Image* bed = ui::CreateImage("Bed", *hud.searchPanel, ModeColors[0]);
    bed->GetRectTransform()->Place(Centre, Vector2(0, -60), Vector2(120, 40));
    bed->SetRaycastTarget(false);
    Image* pillow = ui::CreateImage("Pillow", bed->gameObject(), Color::White());
    // Anchored to the middle of the bed's left side: 30 wide around x = 22, it covers 7 to 37 of
    // the bed's 120 units.
    pillow->GetRectTransform()->Place(Vector2(0, 0.5f), Vector2(22, 6), Vector2(30, 22));
    pillow->SetRaycastTarget(false);

    BuildMetaWindows(hud.meta, root, labels);
    // Runs once these four panels have all their contents; the windows made by BuildMetaWindows
    // are not in the list.
    for (GameObject* panel : {hud.modesPanel, hud.tutorialPanel, hud.settingsPanel, hud.searchPanel})
        Lighten(*panel);
    return hud;
}

}  // namespace vg::scenes
