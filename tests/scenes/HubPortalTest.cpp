// From start-up to each mode through its hub portal, with keyboard and mouse and with touch: the
// portal shows the modes panel with that mode's start card only, walking out hides it, and the
// card loads the mode behind its own loading background (BedWars after the search panel's delay).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/ui/Text.h"
#include "game/control/input/Joystick.h"
#include "game/frame/boot/LoadingScreen.h"
#include "scenes/parts/HubLayout.h"
#include "tests/support/AnalyticsLines.h"
#include "tests/support/HubPlay.h"

namespace vg {
namespace {

constexpr float SearchDelay = 3;

class HubPortalTest : public ::testing::TestWithParam<std::tuple<int, ControlScheme>> {
protected:
    HubPortalTest() : hub(std::get<1>(GetParam())) {}

    GameObject* Shown(const std::string& name) { return hub.GetScene().Find(name); }
    bool PanelShown() { return Shown("ModesPanel") != nullptr; }

    test::HubPlay hub;
};

TEST_P(HubPortalTest, WalkingIntoThePortalOffersItsModeAndItsCardLoadsIt) {
    const std::string mode = scenes::HubModes[std::get<0>(GetParam())];
    hub.StartUp();
    ASSERT_NE(hub.player.player, nullptr);
    Scene& scene = hub.GetScene();
    EXPECT_EQ(scene.FindObjectOfType<Joystick>() != nullptr, !hub.Keyboard()) << "touch canvas only on touch";
    EXPECT_FALSE(PanelShown());

    scenes::HubLayout layout = scenes::LoadHubLayout(AssetPath("levels/hub.json"));
    const scenes::HubPortal& portal = layout.portals[static_cast<size_t>(std::get<0>(GetParam()))];
    // Up the path to the plaza, turn to the portal and walk in.
    ASSERT_TRUE(hub.WalkZ(3));
    EXPECT_FALSE(PanelShown());
    Vector3 opening(portal.at.x + 0.5f, 1, portal.at.z - 0.5f);
    ASSERT_TRUE(hub.WalkTowards(opening, [&] { return PanelShown(); }))
        << "no panel at the " << mode << " portal";
    for (const char* other : scenes::HubModes)
        EXPECT_EQ(Shown(std::string(other) + "Button") != nullptr, other == mode) << other;
    // Out again: the panel goes; back in: it comes back.
    Vector3 plaza(opening.x, 1, 3);
    ASSERT_TRUE(hub.WalkTowards(
        plaza, [&] { return !PanelShown(); }, 3));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Shown(mode + "Button"), nullptr);
    ASSERT_TRUE(hub.WalkTowards(
        opening, [&] { return PanelShown(); }, 3));

    GameObject* card = Shown(mode + "Button");
    ASSERT_NE(card, nullptr);
    hub.Press(*card);
    // The press is the mode's start as both analytics services hear it.
    EXPECT_EQ(test::EventNamesOf(hub.session.analyticsRecord, "mobile"),
              std::vector<std::string>{"LevelStart" + mode});
    std::vector<nlohmann::ordered_json> second = test::EventsOf(hub.session.analyticsRecord, "second");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["event"], "level_start");
    EXPECT_EQ(second[0]["parameters"]["level_name"], mode);
    auto* loading = scene.FindObjectOfType<LoadingScreen>(true);
    ASSERT_NE(loading, nullptr);
    if (mode == "BedWars") {
        // The search panel first, for its delay of game time, and no load meanwhile.
        EXPECT_NE(Shown("SearchPanel"), nullptr);
        EXPECT_EQ(hub.session.levelList.LoadingOperation(), nullptr);
        hub.session.Seconds(SearchDelay - 0.5f);
        EXPECT_NE(Shown("SearchPanel"), nullptr);
        EXPECT_EQ(hub.session.levelList.LoadingOperation(), nullptr);
        ASSERT_GE(hub.session.Until([&] { return hub.session.levelList.LoadingOperation() != nullptr; }, 1),
                  0);
    } else {
        ASSERT_GE(
            hub.session.Until([&] { return hub.session.levelList.LoadingOperation() != nullptr; }, 0.1f), 0);
    }
    EXPECT_EQ(loading->CurrentBackground()->Name(), mode + "Background");
    ASSERT_GE(hub.session.Until([&] { return !hub.session.engine.Scenes().Loading(); }, 3), 0);
    if (hub.session.engine.Scenes().Has(mode)) {
        EXPECT_TRUE(hub.InScene(mode.c_str()));
        EXPECT_FALSE(hub.session.engine.Scenes().LastFailure());
    } else {
        // A mode whose scene the game does not have yet: the failure screen names it.
        ASSERT_TRUE(hub.session.engine.Scenes().LastFailure());
        EXPECT_EQ(hub.session.engine.Scenes().LastFailure()->scene, mode);
        GameObject* title = hub.GetScene().Find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_NE(title->GetComponent<Text>()->GetText().find("'" + mode + "'"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Portals, HubPortalTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3),
                                            ::testing::Values(ControlScheme::KeyboardMouse,
                                                              ControlScheme::Touch)),
                         [](const ::testing::TestParamInfo<std::tuple<int, ControlScheme>>& info) {
                             return std::string(scenes::HubModes[std::get<0>(info.param)]) +
                                    (std::get<1>(info.param) == ControlScheme::Touch ? "Touch" : "Keyboard");
                         });

}  // namespace
}  // namespace vg
