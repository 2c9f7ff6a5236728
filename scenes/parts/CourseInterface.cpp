/*
 * Lays out a course scene's interface on one canvas and returns pointers to the parts that the
 * scene has to drive. BuildCourseInterface makes the clock, counter, buttons and panels, with
 * onlyUp choosing between the two modes' wording and finish contents. BuildTrampolinePanel adds to
 * the same canvas, so it needs the CourseInterface the first call returned. No click handlers are
 * attached here; the callers get the buttons to do that.
 */
#include "scenes/parts/CourseInterface.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/components/TimeCountView.h"
#include "scenes/parts/InterfaceLabels.h"
#include "scenes/parts/SettingsControls.h"

namespace vg::scenes {

namespace {

// Above the touch controls, so a press on a button never turns the view.
constexpr int InterfaceSortingOrder = 10;

using Labels = InterfaceLabels;

Text* Value(GameObject& parent, const std::string& name, float size, Vector2 anchor, Vector2 position,
            Vector2 extent) {
    return ValueLabel(parent, name, size, anchor, position, extent);
}

void Outline(Text& text) {
    text.SetColor(Color::White());
    text.SetOutline(Color(0.05f, 0.05f, 0.08f, 0.9f), 2);
}

}  // namespace

// With onlyUp the win panel has no times, so bestScore and currentScore stay null and have to be
// tested before use. The other fields set here are filled in both modes.
CourseInterface BuildCourseInterface(Scene& scene, Localization* localization, bool onlyUp) {
    CourseInterface hud;
    Labels labels(localization);
    hud.canvas = ui::CreateCanvas(scene, CourseInterfaceName);
    hud.canvas->SetSortingOrder(InterfaceSortingOrder);
    GameObject& root = hud.canvas->gameObject();

    // Light figures with a dark outline read over the sky and over dark blocks alike.
    Text* clock = Value(root, "Timer", 40, TopCentre, Vector2(0, -40), Vector2(220, 56));
    Outline(*clock);
    hud.timer = clock->gameObject().AddComponent<TimeCountView>(clock);
    Outline(
        *labels.Phrase(root, "Checkpoints", "Checkpoints", 24, TopLeft, Vector2(120, -30), Vector2(220, 36)));
    hud.points = Value(root, "PointsCount", 40, TopLeft, Vector2(120, -72), Vector2(120, 50));
    Outline(*hud.points);
    // The counter shows a number from the start, before any checkpoint has been reported.
    hud.points->SetText("0");

    hud.carry =
        labels.Button_(root, "ToCheckpoint", "To checkpoint", Right, Vector2(-120, 120), Vector2(200, 70));
    // Sits on the button's own object, so the group's alpha and input settings cover the button
    // and its label together.
    hud.carryGroup = hud.carry->gameObject().AddComponent<CanvasGroup>();

    BuildMetaButtons(hud.meta, root, labels, -130);
    BuildMetaWindows(hud.meta, root, labels);

    hud.finishPanel = labels.Panel(root, "FinishPanel", Vector2(560, 400));
    if (!onlyUp) {
        labels.Phrase(*hud.finishPanel, "Finish", "Finish!", 44, TopCentre, Vector2(0, -50),
                      Vector2(400, 60));
        labels.Phrase(*hud.finishPanel, "BestTime", "Best time", 28, Centre, Vector2(-110, 50),
                      Vector2(220, 44));
        // The captions span x from -220 to 0 and the figures from 30 to 210, so the two columns
        // stay 30 units apart inside the 560-unit panel.
        hud.bestScore = Value(*hud.finishPanel, "BestScore", 36, Centre, Vector2(120, 50), Vector2(180, 44));
        labels.Phrase(*hud.finishPanel, "YourTime", "Your time", 28, Centre, Vector2(-110, -5),
                      Vector2(220, 44));
        hud.currentScore =
            Value(*hud.finishPanel, "CurrentScore", 36, Centre, Vector2(120, -5), Vector2(180, 44));
    } else {
        labels.Phrase(*hud.finishPanel, "YouWin", "You made it to the top!", 36, TopCentre, Vector2(0, -70),
                      Vector2(520, 60));
    }
    // Shared by both modes: the buttons are placed below either set of contents.
    hud.restart = labels.Button_(*hud.finishPanel, "Restart", "Play again", Centre, Vector2(-120, -120),
                                 Vector2(210, 64), AccentColor);
    hud.menu = labels.Button_(*hud.finishPanel, "Menu", "Menu", Centre, Vector2(120, -120), Vector2(210, 64));

    // The finish shows it.
    hud.finishPanel->SetActive(false);
    Lighten(*hud.finishPanel);
    // OnlyUp's settings panel; the Obby pauses with the same panel under the name of a pause.
    const char* open = onlyUp ? "Settings" : "Pause";
    // Each word serves as object name, phrase name and English text at once, so changing one here
    // also changes which phrase is looked up. The open word is used twice, on the button and as
    // the panel's heading.
    const char* close = onlyUp ? "Close" : "Resume";
    hud.settings = labels.Button_(root, open, open, TopLeft, Vector2(149, -250), Vector2(268, 50));
    hud.settingsPanel = labels.Panel(root, "SettingsPanel", Vector2(620, 380));
    labels.Phrase(*hud.settingsPanel, open, open, 36, TopCentre, Vector2(0, -40), Vector2(400, 50));
    // Wide enough for the longest language's word ("Чувствительность").
    labels.Phrase(*hud.settingsPanel, "Sensitivity", "Sensitivity", 24, Centre, Vector2(-175, 60),
                  Vector2(230, 40));
    // The caption on the left ends at x = -175 + 115 = -60; moving the slider further left would
    // bring it towards the longest caption.
    hud.sensitivity = CreateSensitivitySlider(*hud.settingsPanel, "SensitivitySlider", Vector2(120, 60), 300);
    labels.Phrase(*hud.settingsPanel, "Sound", "Sound", 24, Centre, Vector2(-175, -10), Vector2(230, 40));
    hud.sound = CreateSoundToggle(*hud.settingsPanel, "SoundToggle", Vector2(-30, -10));
    hud.settingsMenu =
        labels.Button_(*hud.settingsPanel, "Menu", "Menu", Centre, Vector2(-130, -120), Vector2(220, 60));
    hud.settingsClose = labels.Button_(*hud.settingsPanel, close, close, Centre, Vector2(130, -120),
                                       Vector2(220, 60), AccentColor);
    // Starts closed like the finish panel; the settings button is returned so that the scene can
    // open it.
    hud.settingsPanel->SetActive(false);
    Lighten(*hud.settingsPanel);
    return hud;
}

// Call it only with a hud whose canvas is set, since the canvas is dereferenced unchecked. The
// panel is not hidden here and the force figure is given no text: both are left to the caller,
// along with the buttons' actions.
TrampolinePanel BuildTrampolinePanel(Scene&, CourseInterface& hud, Localization* localization) {
    TrampolinePanel trampoline;
    Labels labels(localization);
    GameObject& root = hud.canvas->gameObject();
    // Centred 90 units below the carry button; both are 70 tall, which leaves a 20-unit gap
    // between them.
    trampoline.open = labels.Button_(root, "Trampoline", "Trampoline", Right, Vector2(-120, 30),
                                     Vector2(200, 70), AccentColor);
    trampoline.panel = labels.Panel(root, "TrampolinePanel", Vector2(460, 300));
    labels.Phrase(*trampoline.panel, "JumpForce", "Jump force", 32, TopCentre, Vector2(0, -40),
                  Vector2(400, 50));
    trampoline.minus =
        labels.Button_(*trampoline.panel, "Minus", "-", Centre, Vector2(-140, 10), Vector2(80, 80));
    // The figure spans -80 to 80 and the buttons beside it begin at 100 units from the middle, so
    // there are 20 units free on each side.
    trampoline.force = Value(*trampoline.panel, "Force", 44, Centre, Vector2(0, 10), Vector2(160, 60));
    trampoline.plus =
        labels.Button_(*trampoline.panel, "Plus", "+", Centre, Vector2(140, 10), Vector2(80, 80));
    trampoline.close =
        labels.Button_(*trampoline.panel, "Close", "Close", Centre, Vector2(0, -100), Vector2(200, 60));
    Lighten(*trampoline.panel);
    return trampoline;
}

}  // namespace vg::scenes
