// The hub's skins screen, with a click and with a tap: previews come off again on Back; only a
// rewarded advertisement watched to its end chooses, the choice is in the settings file under its
// list's key and the next scene's player wears it; closing the advertisement early chooses nothing.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/AdOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/skins/SkinList.h"
#include "tests/support/HubPlay.h"

namespace vg {
namespace {

constexpr const char* HairKey = "HairSkinSaveKey";

class HubSkinsTest : public ::testing::TestWithParam<ControlScheme> {
protected:
    HubSkinsTest() : hub(GetParam()) {}

    AdOverlay* Ad() { return hub.GetScene().FindObjectOfType<AdOverlay>(); }
    GameObject& Named(const char* name) {
        GameObject* object = hub.GetScene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? *object : *hub.GetScene().CreateGameObject("missing");
    }
    void Press(const char* name) { hub.Press(Named(name)); }
    // What the settings file itself holds, read through a store of its own.
    std::string Stored(const char* key) {
        auto file = SettingsStoreSqlite::Open(hub.session.SettingsPath());
        return file->GetString(key, "(none)");
    }
    SkinList& Hair() { return *hub.player.skinLists.at(0); }
    Button& Choose() { return *Named("ChooseSkinButton").GetComponent<Button>(); }

    test::HubPlay hub;
};

TEST_P(HubSkinsTest, PreviewsComeOffOnBackAndOnlyAWatchedRewardedAdChooses) {
    hub.StartUp();
    ASSERT_GE(hub.player.skinLists.size(), 4u);
    const std::string old = Hair().CurrentSkinId();

    Press("SkinsButton");
    ASSERT_TRUE(Named("SkinsScreen").ActiveInHierarchy());
    EXPECT_TRUE(hub.player.body->IsKinematic());
    EXPECT_FALSE(hub.player.camera->gameObject().ActiveSelf());
    // The camera glides to the hair's point.
    hub.session.Seconds(1);
    Camera* customization = Named("CustomizationCamera").GetComponent<Camera>();
    EXPECT_LT(
        (customization->transform().Position() - Named("CameraPointHair").transform().Position()).Magnitude(),
        0.01f);
    EXPECT_EQ(Camera::Main(hub.GetScene()), customization);

    for (int i = 0; i < 3; ++i)
        Press("NextSkinButton");
    EXPECT_EQ(Hair().CurrentSkinIndex(), 3);
    EXPECT_TRUE(Choose().Interactable());
    Press("BackButton");
    EXPECT_EQ(Hair().CurrentSkinId(), old);
    EXPECT_EQ(Stored(HairKey), "(none)");
    EXPECT_FALSE(hub.player.body->IsKinematic());
    EXPECT_TRUE(hub.player.camera->gameObject().ActiveSelf());

    // Closing the ad before its reward chooses nothing.
    Press("SkinsButton");
    Press("NextSkinButton");
    const std::string preview = Hair().CurrentSkinId();
    ASSERT_NE(preview, old);
    Press("ChooseSkinButton");
    ASSERT_GE(hub.session.Until([&] { return Ad() != nullptr; }, 1), 0);
    ASSERT_NE(Ad()->SkipButton(), nullptr);
    hub.Press(Ad()->SkipButton()->gameObject());
    ASSERT_GE(hub.session.Until([&] { return !Ad() && hub.session.engine.GetTime().TimeScale() == 1; }, 1),
              0);
    EXPECT_FALSE(Hair().CurrentSkinChosen());
    EXPECT_EQ(Stored(HairKey), "(none)");

    // Watched to the end: chosen, stored, and the button shows it.
    Press("ChooseSkinButton");
    ASSERT_GE(hub.session.Until([&] { return Ad() && Ad()->CanClose(); }, 40), 0);
    hub.Press(Ad()->CloseButton()->gameObject());
    ASSERT_GE(hub.session.Until([&] { return !Ad(); }, 1), 0);
    EXPECT_TRUE(Hair().CurrentSkinChosen());
    EXPECT_EQ(Hair().CurrentSkinId(), preview);
    EXPECT_EQ(Stored(HairKey), preview);
    EXPECT_FALSE(Choose().Interactable());
    EXPECT_TRUE(Named("ChosenText").ActiveInHierarchy());
    Press("BackButton");
    EXPECT_EQ(Hair().CurrentSkinId(), preview);

    // The next scene's player wears it.
    hub.session.levelList.LoadObby();
    ASSERT_TRUE(hub.UntilLoaded("Obby"));
    hub.session.engine.RunFrames(2);
    hub.FindPlayer();
    ASSERT_FALSE(hub.player.skinLists.empty());
    EXPECT_EQ(Hair().CurrentSkinId(), preview);
}

INSTANTIATE_TEST_SUITE_P(Controls, HubSkinsTest,
                         ::testing::Values(ControlScheme::KeyboardMouse, ControlScheme::Touch),
                         [](const auto& info) {
                             return info.param == ControlScheme::KeyboardMouse ? "Keyboard" : "Touch";
                         });

}  // namespace
}  // namespace vg
