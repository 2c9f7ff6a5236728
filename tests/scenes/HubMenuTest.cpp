// The hub's panels, with a tap: a portal's card opens the tutorial of its mode alone, in the
// language chosen on the language buttons; the tutorial's Close and the panel's X hide what they
// belong to, and the leaderboard button shows, as this build offers one.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "scenes/parts/HubLayout.h"
#include "tests/support/HubPlay.h"

namespace vg {
namespace {

TEST(HubMenuTest, TheCardsTutorialSpeaksTheChosenLanguageAndTheCloseButtonsHideTheirPanels) {
    test::HubPlay hub(ControlScheme::Touch);
    hub.StartUp();
    Scene& scene = hub.GetScene();
    EXPECT_NE(scene.Find("LeaderboardButton"), nullptr);
    EXPECT_EQ(scene.Find("TutorialPanel"), nullptr);
    hub.Press(*scene.Find("LanguageRussianButton"));

    scenes::HubLayout layout = scenes::LoadHubLayout(AssetPath("levels/hub.json"));
    const scenes::HubPortal& sandbox = layout.portals[1];
    ASSERT_TRUE(hub.WalkZ(3));
    ASSERT_TRUE(hub.WalkTowards(Vector3(sandbox.at.x + 0.5f, 1, sandbox.at.z - 0.5f),
                                [&] { return scene.Find("ModesPanel") != nullptr; }));

    hub.Press(*scene.Find("TutorialSandboxButton"));
    ASSERT_NE(scene.Find("TutorialPanel"), nullptr);
    for (const char* mode : scenes::HubModes)
        EXPECT_EQ(scene.Find(std::string("TutorialDescription") + mode) != nullptr,
                  std::string(mode) == "Sandbox")
            << mode;
    const std::string& text = scene.Find("TutorialDescriptionSandbox")->GetComponent<Text>()->GetText();
    EXPECT_EQ(text, hub.session.localization.Translate("TutorialSandbox"));
    EXPECT_NE(text.find("Строй"), std::string::npos) << text;

    hub.Press(scene.Find("TutorialPanel")->transform().Find("CloseButton")->gameObject());
    EXPECT_EQ(scene.Find("TutorialPanel"), nullptr);
    EXPECT_EQ(scene.Find("TutorialDescriptionSandbox"), nullptr);
    EXPECT_NE(scene.Find("ModesPanel"), nullptr) << "the modes panel stays";

    hub.Press(*scene.Find("CloseModesButton"));
    EXPECT_EQ(scene.Find("ModesPanel"), nullptr);
    EXPECT_EQ(scene.Find("SandboxButton"), nullptr);
    hub.session.Seconds(1);
    EXPECT_EQ(scene.Find("ModesPanel"), nullptr) << "standing in the portal does not bring it back";
    EXPECT_EQ(hub.session.levelList.LoadingOperation(), nullptr);
}

// The glass rim keeps a walker on the island, but a jump from a treetop can clear it: whoever falls
// off lands back on the spawn, still standing.
TEST(HubMenuTest, FallingOffTheIslandBringsThePlayerBackToTheSpawn) {
    test::HubPlay hub(ControlScheme::Touch);
    hub.StartUp();
    Vector3 spawn = hub.Position();
    hub.player.player->transform().SetPosition(Vector3(30, 8, 0));  // beyond the rim, in the air
    ASSERT_GE(hub.session.Until([&] { return (hub.Position() - spawn).Magnitude() < 0.5f; }, 6), 0)
        << "still falling at " << hub.Position().y;
    hub.session.Seconds(1);
    EXPECT_NEAR(hub.Position().y, spawn.y, 0.1f);
}

}  // namespace
}  // namespace vg
