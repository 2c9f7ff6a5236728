// Building and digging in the Sandbox scene as a player does it: the mouse in the window, or taps
// and long presses on a touch screen. Nothing is used up in the Sandbox.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/control/input/ControlScheme.h"
#include "game/frame/audio/GameSounds.h"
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

class SandboxBlocksTest : public ::testing::Test {
protected:
    void Build(bool touch) {
        services.sounds = &sounds;
        play.Load(touch, 30);
        Scene& scene = engine.GetScene();
        inventory = scene.FindObjectOfType<SandboxRoot>()->GetInventory();
        blocks = scene.FindObjectOfType<BlocksRoot>()->GetBlocksCommunication();
        camera = Camera::Main(scene);
        hand = scene.FindObjectOfType<Hand>();
        ASSERT_TRUE(inventory && blocks && camera && hand);
    }

    Input& In() { return *engine.Context().input; }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    bool Has(Vector3Int cell) const {
        return blocks->HasBlockIn(cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f));
    }
    std::vector<int> Counts() const {
        std::vector<int> out;
        for (int i = 0; i < inventory->Capacity(); ++i)
            out.push_back(inventory->ItemsCountBy(i));
        return out;
    }
    int PlaceSounds() {
        int plays = 0;
        for (AudioSource* source : engine.GetScene().FindObjectsOfType<AudioSource>())
            if (source->gameObject().Name() == "Player")
                plays += source->PlayCount();
        return plays;
    }
    void Tap(Vector2 at, int holdFrames = 1) {
        In().TouchBegan(0, at);
        engine.RunFrames(holdFrames);
        In().TouchEnded(0, at);
        engine.RunFrames(2);
    }

    SettingsStoreMemory store;
    GameSounds sounds;
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    Engine& engine = play.engine;
    GameServices& services = play.session.Services();
    Inventory* inventory = nullptr;
    BlocksCommunication* blocks = nullptr;
    Camera* camera = nullptr;
    Hand* hand = nullptr;
};

// The grass ahead of the player's start, and the cell above it.
const Vector3 GrassTop{-3.5f, 1, -5.5f};
const Vector3Int Above{-4, 1, -6};

TEST_F(SandboxBlocksTest, TheMouseBuildsWithAnOutlineAndAPickBreaksInOneHit) {
    Build(false);
    std::vector<int> before = Counts();
    In().MoveMouseTo(ScreenOf(GrassTop));
    engine.RunFrames(2);
    // The outline shows where the block goes before the click.
    OutlineBlockView* outline = engine.GetScene().FindObjectOfType<OutlineBlockView>(true);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->Box().ActiveSelf());
    EXPECT_EQ(Vector3Int::FloorToInt(outline->Box().transform().Position()), Above);

    In().SetMouseButton(Input::MouseLeft, true);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, false);
    engine.RunFrame();
    ASSERT_TRUE(Has(Above));
    EXPECT_EQ(blocks->BlockIdIn(Above.ToVector3()), "grass");
    EXPECT_EQ(PlaceSounds(), 1);

    // The pick (key 7), held on the new block: one blow breaks even a block of 60 health.
    In().SetKey(KeyCode::Alpha7, true);
    engine.RunFrame();
    In().SetKey(KeyCode::Alpha7, false);
    engine.RunFrame();
    ASSERT_EQ(hand->CurrentItem().Id(), "pick_stone");
    In().MoveMouseTo(ScreenOf(Above.ToVector3() + Vector3(0.5f, 1, 0.5f)));
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, true);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, false);
    engine.RunFrame();
    EXPECT_FALSE(Has(Above));
    EXPECT_EQ(Counts(), before) << "nothing is used up";
}

TEST_F(SandboxBlocksTest, OnTouchATapPlacesAndALongPressDigs) {
    Build(true);
    std::vector<int> before = Counts();
    Tap(ScreenOf(GrassTop));
    ASSERT_TRUE(Has(Above));

    // Touch the pick in the hotbar, then press on the block until the press counts as long.
    InventoryView* view = engine.GetScene().FindObjectOfType<InventoryView>();
    Tap(view->SlotViewAt(6)->gameObject().GetComponent<RectTransform>()->ScreenRect().Center());
    ASSERT_EQ(hand->CurrentItem().Id(), "pick_stone");
    // Held just past the long press: one blow, before the pick may strike again.
    Tap(ScreenOf(Above.ToVector3() + Vector3(0.5f, 1, 0.5f)), 36);
    EXPECT_FALSE(Has(Above));
    EXPECT_TRUE(Has(Above + Vector3Int(0, -1, 0))) << "one block, not the grass under it";
    EXPECT_EQ(Counts(), before);
}

}  // namespace
}  // namespace vg
