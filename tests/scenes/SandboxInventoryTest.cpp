// The Sandbox player's inventory in the window's interface, driven by scripted mouse, keys and touch.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioDeviceNull.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/frame/audio/GameSounds.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/items/Hand.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "game/sandbox/SandboxRoot.h"
#include "scenes/GameServices.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Plays the inventory through the interface: tests feed mouse, key or touch input, run frames so
// the scene takes it in, then compare slots, the held item and the hotbar's layout. Build has to
// come first in each test, because it loads the scene and fills the inventory, view and hand
// pointers that the helpers read. Those pointers belong to the loaded scene and must not be used
// once it is cleared. Click, Drag and Press spread one gesture over several frames, while Slot
// turns a slot's contents into short text for comparison.
class SandboxInventoryTest : public ::testing::Test {
protected:
    void Build(bool touch) {
        play.Load(touch, 2);
        Scene& scene = engine.GetScene();
        auto* root = scene.FindObjectOfType<SandboxRoot>();
        ASSERT_NE(root, nullptr);
        inventory = root->GetInventory();
        view = scene.FindObjectOfType<InventoryView>();
        hand = scene.FindObjectOfType<Hand>();
        ASSERT_TRUE(inventory && view && hand);
    }

    Input& In() { return *engine.Context().input; }
    // Worked out anew on each call, since a hotbar slot changes height when it is selected and an
    // old centre could be off.
    Vector2 SlotCentre(int slot) const {
        return view->SlotViewAt(slot)->gameObject().GetComponent<RectTransform>()->ScreenRect().Center();
    }
    // A missing button is recorded as a failure but doesn't stop the test; the caller then gets a
    // default point.
    Vector2 ButtonCentre(const std::string& name) {
        for (Button* b : engine.GetScene().FindObjectsOfType<Button>())
            if (b->gameObject().Name() == name)
                return b->gameObject().GetComponent<RectTransform>()->ScreenRect().Center();
        ADD_FAILURE() << "no button " << name;
        return {};
    }
    // Each change gets a frame of its own, so the pointer is already over the target when the
    // button goes down, and press and release are seen as separate states.
    void Click(Vector2 at) {
        In().MoveMouseTo(at);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    // Press, move across in steps the way a hand does, release.
    void Drag(int from, int to) {
        // Both ends are fixed before the press, so nothing that moves during the drag shifts the
        // target.
        Vector2 a = SlotCentre(from), b = SlotCentre(to);
        In().MoveMouseTo(a);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        // The button stays down through eight equal moves. From x = 100 to x = 180 the pointer
        // advances 10 per frame, and step 8 lands exactly on the target before the release.
        for (int step = 1; step <= 8; ++step) {
            In().MoveMouseTo(a + (b - a) * (static_cast<float>(step) / 8));
            engine.RunFrame();
        }
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    // The key is down for one frame and up for the next, so pressing the same key again counts as
    // a new press.
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    // Joins id and count with an x, as in "grassx64". An empty slot has an empty id and a count of
    // 0, which gives "x0".
    std::string Slot(int i) const {
        return inventory->ItemIdBy(i) + "x" + std::to_string(inventory->ItemsCountBy(i));
    }
    float SlotHeight(int i) const {
        return view->SlotViewAt(i)->gameObject().GetComponent<RectTransform>()->AnchoredPosition().y;
    }

    // Declaration order matters here: play takes a reference to the store, and engine and services
    // are references into play, so each must be constructed after what it refers to.
    SettingsStoreMemory store;
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    Engine& engine = play.engine;
    GameServices& services = play.session.Services();
    Inventory* inventory = nullptr;
    InventoryView* view = nullptr;
    Hand* hand = nullptr;
};

TEST_F(SandboxInventoryTest, ANewPlayerFindsBlocksAPickASwordAndACrossbowInTheHotbar) {
    Build(false);
    EXPECT_EQ(inventory->Capacity(), SandboxRoot::MainInventoryCapacity);
    const char* expected[] = {"grassx64",    "stonex64",     "planksx64",     "glassx64",  "logx64",
                              "dynamitex16", "pick_stonex1", "sword_stonex1", "crossbowx1"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Slot(i), expected[i]) << i;
    // With the bolts here, slots 0 to 9 are all taken in a new inventory, which makes slot 10 the
    // first empty one.
    EXPECT_EQ(Slot(9), "boltx32");
    EXPECT_EQ(hand->CurrentItem().Id(), "grass");
    EXPECT_NE(hand->ItemInstance(), nullptr);
    // Counts and icons are drawn; a single item shows no number.
    auto text = [&](int i) {
        return view->SlotViewAt(i)->gameObject().GetComponentInChildren<Text>()->GetText();
    };
    EXPECT_EQ(text(0), "64");
    EXPECT_EQ(text(6), "");
    EXPECT_NE(view->SlotViewAt(6)->gameObject().GetComponentInChildren<Image>()->Sprite(), nullptr);
}

TEST_F(SandboxInventoryTest, TheMouseRearrangesSlotsInThePanelAndDigitKeysSelect) {
    Build(false);
    EXPECT_FALSE(view->Opened());
    Click(ButtonCentre("OpenInventory"));
    EXPECT_TRUE(view->Opened());

    // Different items can't merge, so the two slots trade their contents.
    Drag(2, 7);
    EXPECT_EQ(Slot(2), "sword_stonex1");
    EXPECT_EQ(Slot(7), "planksx64");

    // Two grass stacks: six units overflow the full slot 0 into the first empty slot, then most of
    // slot 0 is used up; dropping the small stack on it merges them.
    for (int i = 0; i < 6; ++i)
        inventory->Add(InventoryItem("grass", 64, "icon/grass"));
    // Slot 0 goes from 64 to 4 while the overflow of 6 sits in slot 10, so the merge below gives 4
    // + 6 = 10 and empties slot 10.
    inventory->TryRemove(0, 60);
    // The inventory was changed directly rather than through the interface, so the view is redrawn
    // before the mouse works on it.
    inventory->Visualize(*view);
    ASSERT_EQ(Slot(10), "grassx6");
    Drag(10, 0);
    EXPECT_EQ(Slot(0), "grassx10");
    EXPECT_EQ(Slot(10), "x0");

    // Onto an empty panel slot, and a full stack onto a full stack of its kind: both swap.
    Drag(1, 20);
    EXPECT_EQ(Slot(20), "stonex64");
    // The Alpha2 case further down relies on slot 1 staying empty.
    EXPECT_EQ(Slot(1), "x0");

    Click(ButtonCentre("Close"));
    EXPECT_FALSE(view->Opened());
    // The inventory key toggles the panel, once per press.
    Press(KeyCode::E);
    EXPECT_TRUE(view->Opened());
    Press(KeyCode::E);
    EXPECT_FALSE(view->Opened());

    // A handle, not an address: the allocator may hand a destroyed model's address to the next one.
    Ref<GameObject> heldModel(hand->ItemInstance());
    ASSERT_TRUE(heldModel);
    struct Case {
        KeyCode key;
        int slot;
        const char* held;
    };
    // The cases depend on their order and on the drags above: the swap put the sword in slot 2 and
    // the planks in slot 7, and the empty slot 1 comes last, so the hand still holds the planks
    // chosen just before it.
    for (Case c : {Case{KeyCode::Alpha3, 2, "sword_stone"}, Case{KeyCode::Alpha8, 7, "planks"},
                   Case{KeyCode::Alpha2, 1, "planks"}}) {
        Press(c.key);
        EXPECT_EQ(inventory->SelectedSlotIndex(), c.slot);
        // An empty slot leaves the last held item in the hand.
        EXPECT_EQ(hand->CurrentItem().Id(), c.held) << c.slot;
        EXPECT_NE(hand->ItemInstance(), nullptr);
        // A new item replaces the model; an empty slot keeps the one in hand.
        EXPECT_EQ(static_cast<bool>(heldModel), c.slot == 1) << c.slot;
        // The handle moves on to the model now in hand, so the next case compares against its
        // direct predecessor and not against the first model.
        heldModel = Ref<GameObject>(hand->ItemInstance());
        // The whole hotbar is checked, so a slot left raised after losing the selection fails as
        // well.
        for (int i = 0; i < InventoryView::FastSlotsCount; ++i)
            EXPECT_FLOAT_EQ(SlotHeight(i),
                            i == c.slot ? InventoryView::OffsetPosition : InventoryView::Position);
    }
}

TEST_F(SandboxInventoryTest, ReleasingAStackOutsideTheSlotsDeletesIt) {
    Build(false);
    Click(ButtonCentre("OpenInventory"));
    Vector2 from = SlotCentre(3);
    In().MoveMouseTo(from);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, true);
    engine.RunFrame();
    // Six moves of 60 take the pointer 360 along y from slot 3 with the button held. The move
    // after the loop sets the place of release.
    for (int step = 1; step <= 6; ++step) {
        In().MoveMouseTo(from + Vector2(0, 60.0f * static_cast<float>(step)));
        engine.RunFrame();
    }
    // Over the panel's title, not a slot.
    In().MoveMouseTo(SlotCentre(9) + Vector2(0, 60));
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, false);
    engine.RunFrame();
    EXPECT_EQ(Slot(3), "x0");
}

TEST_F(SandboxInventoryTest, OnTouchTheHotbarSelectsAndTheDropButtonDeletesTheStack) {
    Build(true);
    Vector2 slot4 = SlotCentre(4);
    In().TouchBegan(2, slot4);
    engine.RunFrame();
    In().TouchEnded(2, slot4);
    engine.RunFrames(2);
    EXPECT_EQ(inventory->SelectedSlotIndex(), 4);
    EXPECT_EQ(hand->CurrentItem().Id(), "log");
    EXPECT_FLOAT_EQ(SlotHeight(4), InventoryView::OffsetPosition);

    ButtonTrackingArea* drop = nullptr;
    // Drop is found through its ButtonTrackingArea, because ButtonCentre looks through Button
    // components.
    for (auto* b : engine.GetScene().FindObjectsOfType<ButtonTrackingArea>())
        if (b->gameObject().Name() == "Drop")
            drop = b;
    ASSERT_NE(drop, nullptr);
    Vector2 at = drop->gameObject().GetComponent<RectTransform>()->ScreenRect().Center();
    In().TouchBegan(3, at);
    engine.RunFrame();
    In().TouchEnded(3, at);
    engine.RunFrames(2);
    EXPECT_EQ(Slot(4), "x0");
    // The neighbouring stack is untouched, so the drop took the chosen slot alone.
    EXPECT_EQ(Slot(5), "dynamitex16");
}

TEST_F(SandboxInventoryTest, TheLookingCursorIsFreedWhileThePanelIsOpen) {
    Build(false);
    struct Step {
        bool openPanel;
        bool captured;
    };
    // The right button stays down through both steps. The cursor is locked while the panel is
    // closed, and opening the panel has to free it even though the button was never released.
    In().SetMouseButton(Input::MouseRight, true);
    for (Step s : {Step{false, true}, Step{true, false}}) {
        if (s.openPanel)
            Click(ButtonCentre("OpenInventory"));
        engine.RunFrames(2);
        EXPECT_EQ(view->Opened(), s.openPanel);
        EXPECT_EQ(In().LockState() == CursorLockMode::Locked, s.captured);
    }
    In().SetMouseButton(Input::MouseRight, false);
}

TEST_F(SandboxInventoryTest, TheBagAndCloseButtonsClick) {
    GameSounds sounds;
    AudioDeviceNull device;
    AudioSystem audio(&device);
    // Audio and sounds are put in place before Build, so they are already there when the scene is
    // composed.
    engine.Context().audio = &audio;
    services.sounds = &sounds;
    Build(false);
    Click(ButtonCentre("OpenInventory"));
    Click(ButtonCentre("Close"));
    EXPECT_FALSE(view->Opened());
    // One click for opening and one for closing; a doubled or missing sound changes the count.
    ASSERT_EQ(device.Played().size(), 2u);
    for (const auto& played : device.Played())
        EXPECT_EQ(played.clip, Sounds::Click);
    // The sounds, device and audio system are locals that end before the fixture's play does, so
    // the scene is emptied while they still exist.
    engine.GetScene().Clear();
}

}  // namespace
}  // namespace vg
