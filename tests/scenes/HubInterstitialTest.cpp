// The hub's interstitial: the run's first arrival at the hub shows none; every way back from a mode
// (the OnlyUp settings' Menu, the Sandbox pause panel's Main menu, the Obby finish panel's Menu)
// lands on the hub and brings one up.
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/courses/obby/FinishPanel.h"
#include "game/menu/MainMenuInterstitial.h"
#include "tests/support/HubPlay.h"

namespace vg {
namespace {

class HubInterstitialTest : public ::testing::Test {
protected:
    AdOverlay* Ad() { return hub.GetScene().FindObjectOfType<AdOverlay>(); }
    void CloseTheAd() {
        ASSERT_GE(hub.session.Until([&] { return Ad() && Ad()->CanClose(); }, 8), 0);
        hub.Press(Ad()->CloseButton()->gameObject());
        ASSERT_GE(
            hub.session.Until([&] { return !Ad() && hub.session.engine.GetTime().TimeScale() == 1; }, 1), 0);
    }
    GameObject& Named(const char* name) {
        GameObject* object = hub.GetScene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? *object : *hub.GetScene().CreateGameObject("missing");
    }

    test::HubPlay hub{ControlScheme::Touch};
};

TEST_F(HubInterstitialTest, TheFirstArrivalShowsNoAdAndEveryReturnFromAModeShowsOne) {
    ASSERT_TRUE(MainMenuInterstitial::FirstLaunch()) << "a fresh run";
    hub.StartUp();
    hub.session.Seconds(2);
    EXPECT_EQ(Ad(), nullptr) << "none on the first arrival";
    EXPECT_FLOAT_EQ(hub.session.engine.GetTime().TimeScale(), 1);

    struct Way {
        const char* mode;
        std::function<void()> load;
        std::function<void()> pressMenu;
    };
    const Way ways[] = {
        {"OnlyUp", [&] { hub.session.levelList.LoadOnlyUp(); },
         [&] {
             hub.Press(Named("SettingsButton"));
             hub.Press(Named("SettingsPanel").transform().Find("MenuButton")->gameObject());
         }},
        {"Sandbox", [&] { hub.session.levelList.LoadSandbox(); },
         [&] {
             hub.Press(Named("Settings"));
             hub.Press(Named("Menu"));
         }},
        {"Obby", [&] { hub.session.levelList.LoadObby(); },
         [&] {
             // The finish panel as the finish shows it.
             auto* finish = hub.GetScene().FindObjectOfType<obby::FinishPanel>(true);
             ASSERT_NE(finish, nullptr);
             finish->gameObject().SetActive(true);
             hub.session.engine.RunFrame();
             hub.Press(finish->gameObject().transform().Find("MenuButton")->gameObject());
         }},
    };
    bool adShown = false;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.mode);
        way.load();
        ASSERT_TRUE(hub.UntilLoaded(way.mode));
        // The ad network fills no interstitial within a minute of the last one it showed.
        hub.session.Seconds(adShown ? 61 : 0.5f);
        way.pressMenu();
        ASSERT_TRUE(hub.UntilLoaded(scenes::MainMenuScene)) << "the Menu button leads to the hub";
        ASSERT_GE(hub.session.Until([&] { return Ad() != nullptr; }, 2), 0)
            << "no interstitial on the return";
        EXPECT_FLOAT_EQ(hub.session.engine.GetTime().TimeScale(), 0) << "the ad pauses the hub";
        CloseTheAd();
        adShown = true;
    }
}

}  // namespace
}  // namespace vg
