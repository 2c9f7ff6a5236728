// The Sandbox's interface as a player meets it: keyboard hints only in keyboard play, Esc and the
// pause panel, the sound switch and the look sensitivity, the drop button on touch.
#include <gtest/gtest.h>

#include "engine/services/SettingsStoreMemory.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/audio/EnableAudio.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/shop/Shop.h"
#include "game/sandbox/SandboxInterface.h"
#include "game/sandbox/SandboxRoot.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Drives the Sandbox's interface with scripted keys, clicks and touches, then reads the outcome
// from scene objects, the time scale, the sound switch and the settings store. Each test creates
// its memory store before the play that refers to it, so the store outlives the play and no test
// starts with settings another one saved. This helper answers false both for a name the scene
// can't find and for an object that is hidden, itself or through a parent.
bool Shown(Scene& scene, const std::string& name) {
    GameObject* object = scene.Find(name);
    return object && object->ActiveInHierarchy();
}

TEST(SandboxInterfaceTest, KeyHintsShowOnlyInKeyboardPlay) {
    for (bool touch : {false, true}) {
        SettingsStoreMemory store;
        test::SandboxPlay play(store, touch);
        EXPECT_EQ(Shown(play.GetScene(), "KeysHint"), !touch) << touch;
        EXPECT_EQ(Shown(play.GetScene(), "BagKey"), !touch) << touch;
        int badges = 0;
        // The badges share one name, so they are counted by walking the images; checking
        // ActiveInHierarchy keeps a badge that exists but is hidden out of the count.
        for (Image* image : play.GetScene().FindObjectsOfType<Image>(true))
            if (image->gameObject().Name() == "Badge" && image->gameObject().ActiveInHierarchy())
                ++badges;
        EXPECT_EQ(badges, touch ? 0 : 9) << "the digits over the hotbar";
    }
}

TEST(SandboxInterfaceTest, EscPausesAndResumesAndThePanelSetsSoundAndSensitivity) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store);
    auto* panel = play.GetScene().FindObjectOfType<SandboxInterface>();
    ASSERT_NE(panel, nullptr);
    play.Press(KeyCode::Escape);
    EXPECT_TRUE(panel->PanelOpened());
    // Frames go on running at time scale 0, which is why the clicks below still reach the panel
    // during the pause.
    EXPECT_EQ(play.engine.GetTime().TimeScale(), 0);

    // The Sound element flips the switch, so the expectations below hold only from a known start.
    // The second click also leaves the switch on, as it was found.
    ASSERT_TRUE(EnableAudio::Enabled());
    play.ClickElement("Sound");
    EXPECT_FALSE(EnableAudio::Enabled()) << "switched off from the panel";
    play.ClickElement("Sound");
    EXPECT_TRUE(EnableAudio::Enabled());

    auto* camera = play.GetScene().FindObjectOfType<CameraMovement>();
    Slider* slider = nullptr;
    for (Slider* s : play.GetScene().FindObjectsOfType<Slider>())
        if (s->gameObject().Name() == "Sensitivity")
            slider = s;
    ASSERT_TRUE(camera && slider);
    EXPECT_FLOAT_EQ(slider->Value(), camera->Sensitivity()) << "the slider starts at the camera's value";
    Rect track = slider->GetComponent<RectTransform>()->ScreenRect();
    // Presses nine tenths of the way along the track: with a left edge at 100 and a width of 200
    // that is x = 280.
    play.ClickAt({track.min.x + track.Width() * 0.9f, track.Center().y});
    EXPECT_GT(camera->Sensitivity(), 3.5f);
    // A key that was never written would read as the default 0, which can't equal a sensitivity
    // already shown to be above 3.5.
    EXPECT_FLOAT_EQ(store.GetFloat("SensitivitySaveKey", 0), camera->Sensitivity())
        << "kept for the next run";

    play.Press(KeyCode::Escape);
    EXPECT_FALSE(panel->PanelOpened());
    EXPECT_EQ(play.engine.GetTime().TimeScale(), 1);

    // The panel's shop button opens the shop in the game, and the panel makes way for it.
    auto* shop = play.GetScene().FindObjectOfType<Shop>();
    ASSERT_NE(shop, nullptr);
    play.Click("Settings");
    play.Click("OpenShop");
    EXPECT_TRUE(shop->Opened());
    EXPECT_FALSE(panel->PanelOpened());
    EXPECT_EQ(play.engine.GetTime().TimeScale(), 1);
}

TEST(SandboxInterfaceTest, OnTouchTheDropButtonStaysWhenTheChosenSlotEmpties) {
    SettingsStoreMemory store;
    test::SandboxPlay play(store, true);
    GameObject* drop = play.GetScene().Find("Drop");
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->ActiveInHierarchy()) << "grass is chosen";
    Vector2 at = drop->GetComponent<RectTransform>()->ScreenRect().Center();
    // The same finger id, 3, has to begin and end the touch for the two events to make one tap.
    play.In().TouchBegan(3, at);
    play.engine.RunFrame();
    play.In().TouchEnded(3, at);
    play.engine.RunFrames(2);
    Inventory* inventory = play.GetScene().FindObjectOfType<SandboxRoot>()->GetInventory();
    ASSERT_EQ(inventory->ItemsCountBy(0), 0) << "the stack was dropped";
    EXPECT_TRUE(drop->ActiveInHierarchy()) << "an empty slot leaves the button as it was";
}

}  // namespace
}  // namespace vg
