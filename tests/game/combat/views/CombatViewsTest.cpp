// The combat views: the health bar and its number, the tint over it, the kill counter, the fading
// kill notice, the damage log line and the team panel nudge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/combat/views/ApplyDamageEffectView.h"
#include "game/combat/views/DamageView.h"
#include "game/combat/views/HealthView.h"
#include "game/combat/views/KillBarView.h"
#include "game/combat/views/KillsCountView.h"
#include "game/combat/views/TeamViewResize.h"

namespace vg {
namespace {

class CombatViewsTest : public ::testing::Test {
protected:
    // Each call builds another canvas named Hud, so the looping tests get a fresh one per round.
    GameObject& Canvas() { return ui::CreateCanvas(engine.GetScene(), "Hud")->gameObject(); }

    Engine engine;
};

TEST_F(CombatViewsTest, TheBarShowsTheShareOfHealthAndTheTintTheRest) {
    GameObject& canvas = Canvas();
    Image* fill = ui::CreateImage("Fill", canvas);
    fill->SetType(ImageType::Filled);
    Text* count = ui::CreateText("Count", canvas, "");
    auto* bar = canvas.AddComponent<HealthView>();
    bar->Setup(*fill, count);
    Image* tintImage = ui::CreateImage("Tint", canvas, Color(0.8f, 0, 0, 1));
    // The tint is given the bar itself and takes its strength from it, so the test renders just
    // the bar.
    tintImage->gameObject().AddComponent<ApplyDamageEffectView>()->Setup(*tintImage, *bar);
    struct Case {
        int max, current;
        float fill;
        const char* text;
    };
    // Health of -20 shows as an empty bar and "0". The last case tells share from number: 10 of 40
    // fills a quarter, yet the text stays "10".
    for (Case c : {Case{100, 100, 1, "100"}, Case{100, 50, 0.5f, "50"}, Case{100, -20, 0, "0"},
                   Case{40, 10, 0.25f, "10"}}) {
        bar->Render(c.max, c.current);
        // The tint is checked after a frame has run, since nothing but the bar was told of the new
        // health.
        engine.RunFrame();
        EXPECT_FLOAT_EQ(bar->ProgressImageFill(), c.fill) << c.current;
        EXPECT_EQ(count->GetText(), c.text);
        // Just the alpha follows the loss: a fill of 0.25 gives 0.75, while the red stays as
        // created.
        EXPECT_FLOAT_EQ(tintImage->GetColor().a, 1 - c.fill);
        EXPECT_FLOAT_EQ(tintImage->GetColor().r, 0.8f);
    }
}

TEST_F(CombatViewsTest, TheKillCounterAddsAndRewritesItsLabel) {
    // The old text shows that even adding 0 rewrites the label.
    Text* label = ui::CreateText("Kills", Canvas(), "stale");
    auto* kills = label->gameObject().AddComponent<KillsCountView>();
    kills->Setup(*label);
    kills->Add(0);
    EXPECT_EQ(label->GetText(), "0");
    kills->Add(2);
    kills->Add(1);
    EXPECT_EQ(label->GetText(), "3");
}

// A fade measured in seconds would pass at one of the two frame rates and fail at the other.
TEST_F(CombatViewsTest, AKillNoticeFadesInAHundredFramesAfterItsDelayWhateverTheFrameRate) {
    for (float frame : {1 / 60.0f, 1 / 20.0f}) {
        GameObject& canvas = Canvas();
        Text* killed = ui::CreateText("Killed", canvas, "");
        Text* killer = ui::CreateText("Killer", canvas, "");
        auto* group = canvas.AddComponent<CanvasGroup>();
        auto* notice = canvas.AddComponent<KillBarView>();
        notice->Setup(*killed, *killer, *group, 1);
        notice->Render("Bot", "Player");
        EXPECT_EQ(killed->GetText(), "Bot");
        EXPECT_EQ(killer->GetText(), "Player");
        // Whole through the delay, then a hundredth less every frame.
        engine.RunFrames(static_cast<int>(1 / frame) - 2, frame);
        EXPECT_FLOAT_EQ(group->Alpha(), 1) << frame;
        engine.RunFrames(5, frame);
        EXPECT_LT(group->Alpha(), 1);
        EXPECT_GT(group->Alpha(), 0.95f);
        // At 20 frames a second, 18 + 5 + 90 = 113 frames have run, about 20 of them delay, so
        // some 93 hundredths are gone and the notice still exists. The next 15 frames take it past
        // a hundred, and its canvas goes with it.
        engine.RunFrames(90, frame);
        EXPECT_NE(engine.GetScene().Find("Hud"), nullptr) << frame;
        engine.RunFrames(15, frame);
        EXPECT_EQ(engine.GetScene().Find("Hud"), nullptr) << frame;
    }
}

TEST_F(CombatViewsTest, EachDamageIsALogLine) {
    std::vector<std::string> lines;
    int listener = Log::AddListener([&lines](const LogEntry& e) { lines.push_back(e.message); });
    Canvas().AddComponent<DamageView>()->Render(25);
    // The listener writes into the local vector, so it has to be removed before that vector goes
    // away.
    Log::RemoveListener(listener);
    EXPECT_EQ(lines, std::vector<std::string>{"Took 25 damage"});
}

TEST_F(CombatViewsTest, TheTeamPanelMovesItsNeighboursOnceForEveryPairOfNodesBeyondTheFirstFew) {
    struct Case {
        int activeNodes;  // the content included
        int inactive;
        float moved;
    };
    // Five nodes move the neighbour one step and seven two, so x goes from 10 to 40 and to 70.
    // Hidden nodes do not count: five active and three hidden still give one step. A lone content
    // must not move it backwards.
    for (Case c : {Case{4, 0, 0}, Case{5, 0, 1}, Case{7, 0, 2}, Case{5, 3, 1}, Case{1, 0, 0}}) {
        GameObject& canvas = Canvas();
        RectTransform* content = ui::CreateRect("Content", canvas);
        // Starts at 1 because the content itself is the first active node.
        for (int i = 1; i < c.activeNodes; ++i)
            ui::CreateRect("Node", content->gameObject());
        for (int i = 0; i < c.inactive; ++i)
            ui::CreateRect("Hidden", content->gameObject())->gameObject().SetActive(false);
        RectTransform* neighbour = ui::CreateRect("Neighbour", canvas);
        neighbour->SetAnchoredPosition(Vector2(10, 5));
        canvas.AddComponent<TeamViewResize>()->Setup({neighbour}, content->gameObject(), 30);
        // No frame has run, so the shift happens within Setup.
        EXPECT_FLOAT_EQ(neighbour->AnchoredPosition().x, 10 + 30 * c.moved) << c.activeNodes;
        EXPECT_FLOAT_EQ(neighbour->AnchoredPosition().y, 5);
    }
}

}  // namespace
}  // namespace vg
