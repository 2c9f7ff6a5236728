// BedWars on the touch controls, as a player on a phone meets it: the stick walks, a drag turns the
// view, Jump jumps, the island's shop opens with its button, a tap places the wool bought there, a
// long press digs and Drop throws the item in hand. Every press is a finger on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/items/Hand.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/inventory/SlotView.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopTrigger.h"
#include "tests/support/BedWarsPlay.h"

namespace vg {
namespace {

class BedWarsTouchTest : public ::testing::Test {
protected:
    // Where a thumb works the stick, and how far it pushes it.
    static constexpr Vector2 StickCentre{190, 190};
    static constexpr float StickRadius = 115;
    static constexpr int StickFinger = 0, LookFinger = 1, TapFinger = 2;

    void SetUp() override {
        // The bots stand at home: this is about the player's hands.
        camera = play.GetScene().FindObjectOfType<CameraMovement>();
        inventory = play.Root().GetInventory();
        view = play.GetScene().FindObjectOfType<InventoryView>();
        shop = play.GetScene().FindObjectOfType<Shop>();
        hand = play.Player().Root()->GetComponentInChildren<Hand>();
        ASSERT_TRUE(camera && inventory && view && shop && hand);
    }

    Input& In() { return play.In(); }
    Vector3 Feet() { return play.Player().Root()->transform().Position(); }
    float Yaw() { return camera->TargetRotation().y; }
    Vector2 ScreenOf(Vector3 world) {
        Vector3 s = Camera::Main(play.GetScene())->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector2 CentreOf(GameObject& widget) {
        return widget.GetComponent<RectTransform>()->ScreenRect().Center();
    }
    GameObject& TouchButton(const std::string& name) {
        for (ButtonTrackingArea* b : play.GetScene().FindObjectsOfType<ButtonTrackingArea>(true))
            if (b->gameObject().Name() == name)
                return b->gameObject();
        throw std::runtime_error("no touch button " + name);
    }
    bool Has(Vector3Int cell) {
        return play.Root().GetBlocksCommunication()->HasBlockIn(cell.ToVector3() + Vector3(0.5f, 0.5f, 0.5f));
    }

    // The touch controls shown that lie over another shown picture of the screen (a button, a
    // panel, a hotbar slot), full-screen layers left out.
    std::vector<std::string> ControlsOverTheInterface() {
        auto under = [](Transform* t, const std::string& name) {
            for (; t; t = t->Parent())
                if (t->gameObject().Name() == name)
                    return true;
            return false;
        };
        const float screen = play.engine.Events().ScreenSize().x;
        std::vector<std::pair<std::string, Rect>> controls, interface;
        for (Image* image : play.GetScene().FindObjectsOfType<Image>()) {
            Rect r = image->GetRectTransform()->ScreenRect();
            if (r.Width() <= 0 || r.Width() >= screen)
                continue;
            bool control = under(&image->transform(), "TouchControls");
            (control ? controls : interface).push_back({image->gameObject().Name(), r});
        }
        EXPECT_GE(controls.size(), 4u) << "the stick, Sprint, Jump and Drop at least";
        std::vector<std::string> out;
        for (const auto& [name, a] : controls)
            for (const auto& [other, b] : interface)
                if (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
                    out.push_back(name + " over " + other);
        return out;
    }

    // A finger down and up again where it went down, held for the frames given.
    void Tap(Vector2 at, int holdFrames = 1) {
        In().TouchBegan(TapFinger, at);
        play.engine.RunFrames(holdFrames);
        In().TouchEnded(TapFinger, at);
        play.engine.RunFrames(2);
    }
    void Tap(GameObject& widget) { Tap(CentreOf(widget)); }
    void TapSlotOf(const std::string& id) {
        for (int slot = 0; slot < InventoryView::FastSlotsCount; ++slot)
            if (inventory->ItemIdBy(slot) == id) {
                Tap(view->SlotViewAt(slot)->gameObject());
                return;
            }
        ADD_FAILURE() << "no " << id << " in the hotbar";
    }

    // The thumb on the stick pushed along a direction of the view (y forward), or let go.
    void Stick(Vector2 direction) {
        In().TouchBegan(StickFinger, StickCentre);
        play.engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + direction * (StickRadius * 0.5f));
        play.engine.RunFrame();
        In().TouchMoved(StickFinger, StickCentre + direction * StickRadius);
    }
    void LetGoOfStick() { In().TouchEnded(StickFinger, StickCentre); }

    // A finger dragged across the look area until the view faces the yaw (degrees).
    bool TurnTo(float yaw) {
        auto error = [&] { return std::remainder(yaw - Yaw(), 360.0f); };
        Vector2 at{760, 420};
        In().TouchBegan(LookFinger, at);
        play.engine.RunFrame();
        for (int i = 0; i < 600 && std::abs(error()) > 0.5f; ++i) {
            at.x += std::clamp(error() * 2, -30.f, 30.f);
            In().TouchMoved(LookFinger, at);
            play.engine.RunFrame();
        }
        In().TouchEnded(LookFinger, at);
        play.Seconds(0.3f);
        return std::abs(error()) <= 1;
    }
    // Faces a point and walks at it with the stick until near it; false if it takes too long.
    bool WalkTo(Vector3 point, float within, float limit = 8) {
        Vector3 to = point - Feet();
        if (!TurnTo(std::atan2(to.x, to.z) * 180 / 3.14159265f))
            return false;
        Stick(Vector2(0, 1));
        auto near = [&] {
            Vector3 d = point - Feet();
            return std::hypot(d.x, d.z) < within;
        };
        bool reached = play.Until(near, limit) >= 0;
        LetGoOfStick();
        play.Seconds(0.5f);
        return reached;
    }

    test::BedWarsPlay play{true, false};
    CameraMovement* camera = nullptr;
    Inventory* inventory = nullptr;
    InventoryView* view = nullptr;
    Shop* shop = nullptr;
    Hand* hand = nullptr;
};

// The home island of the map: the iron generator and the shopkeeper's area.
const Vector3 IronGenerator{-27.5f, 1, -24.0f};
const Vector3 ShopArea{-21.5f, 1, -27.5f};

TEST_F(BedWarsTouchTest, TheStickWalksWhereTheViewLooksADragTurnsItAndJumpJumps) {
    ASSERT_TRUE(play.GetScene().Find("TouchControls")->ActiveSelf());
    // The stick pushed forward walks along the view.
    Vector3 start = Feet();
    float yaw = Yaw() * 3.14159265f / 180;
    Stick(Vector2(0, 1));
    play.Seconds(0.6f);
    LetGoOfStick();
    play.Seconds(0.4f);
    Vector3 moved = Feet() - start;
    EXPECT_GT(std::hypot(moved.x, moved.z), 1.5f);
    EXPECT_GT(moved.x * std::sin(yaw) + moved.z * std::cos(yaw), 0.9f * std::hypot(moved.x, moved.z))
        << "along the view";

    // A drag to the left turns the view that way, a drag back turns it back.
    const float before = Yaw();
    ASSERT_TRUE(TurnTo(before - 90));
    ASSERT_TRUE(TurnTo(before));

    // Held, Jump lifts the player off the grass and lets it land again.
    const float ground = Feet().y;
    GameObject& jump = TouchButton("Jump");
    In().TouchBegan(TapFinger, CentreOf(jump));
    float top = ground;
    for (int i = 0; i < 30; ++i) {
        play.engine.RunFrame();
        top = std::max(top, Feet().y);
    }
    In().TouchEnded(TapFinger, CentreOf(jump));
    play.Seconds(1.5f);
    EXPECT_GT(top - ground, 0.8f);
    EXPECT_NEAR(Feet().y, ground, 0.05f);
}

TEST_F(BedWarsTouchTest, TheShopButtonSellsForIronAndATapPlacesWhatALongPressDigsAndDropThrows) {
    // Iron from the generator, collected by walking over it.
    ASSERT_TRUE(WalkTo(IronGenerator, 0.6f));
    ASSERT_GE(play.Until([&] { return inventory->CountOf("iron") >= 14; }, 10), 0);

    // The shop area shows its button; the button opens the shop.
    ASSERT_TRUE(WalkTo(ShopArea, 0.8f));
    Button* open = play.FindButton("OpenShop");
    ASSERT_NE(open, nullptr) << "the shop area shows its button";
    Tap(open->gameObject());
    ASSERT_TRUE(shop->Opened());
    const int iron = inventory->CountOf("iron");
    auto buy = [&](const std::string& id) {
        for (ProductView* tile : play.GetScene().FindObjectsOfType<ProductView>())
            if (tile->GetProduct() && tile->GetProduct()->Id() == id)
                Tap(tile->gameObject());
        Tap(play.FindButton("Purchase")->gameObject());
    };
    buy("wool_red");
    buy("pick_wood");
    EXPECT_EQ(inventory->CountOf("wool_red"), 16);
    EXPECT_EQ(inventory->CountOf("pick_wood"), 1);
    EXPECT_EQ(inventory->CountOf("iron"), iron - 14);
    Tap(play.FindButton("CloseShop")->gameObject());
    EXPECT_FALSE(shop->Opened());
    ASSERT_NE(play.FindButton("OpenShop"), nullptr);
    EXPECT_EQ(ControlsOverTheInterface(), std::vector<std::string>{}) << "with the shop's button up";

    // Wool from the hotbar, tapped onto the grass ahead.
    TapSlotOf("wool_red");
    ASSERT_EQ(hand->CurrentItem().Id(), "wool_red");
    float yaw = Yaw() * 3.14159265f / 180;
    Vector3 ahead = Feet() + Vector3(std::sin(yaw), 0, std::cos(yaw)) * 2.5f;
    Vector3Int cell = Vector3Int::FloorToInt(Vector3(ahead.x, 1.5f, ahead.z));
    ASSERT_FALSE(Has(cell));
    Tap(ScreenOf(cell.ToVector3() + Vector3(0.5f, 0, 0.5f)));
    ASSERT_TRUE(Has(cell));
    EXPECT_EQ(inventory->CountOf("wool_red"), 15);
    // The outline stays where the finger aimed in the world: a tap on the hotbar does not aim.
    auto* outline = play.GetScene().FindObjectOfType<OutlineBlockView>();
    ASSERT_NE(outline, nullptr);
    const GameObject& box = outline->Box();
    ASSERT_TRUE(box.ActiveInHierarchy());
    const Vector3 aimed = box.transform().Position();
    TapSlotOf("wool_red");
    play.engine.RunFrames(2);
    EXPECT_TRUE(box.ActiveInHierarchy());
    EXPECT_EQ(box.transform().Position(), aimed);

    // The pick, pressed on the new block until it breaks.
    TapSlotOf("pick_wood");
    ASSERT_EQ(hand->CurrentItem().Id(), "pick_wood");
    Vector2 top = ScreenOf(cell.ToVector3() + Vector3(0.5f, 1, 0.5f));
    In().TouchBegan(TapFinger, top);
    float dug = play.Until([&] { return !Has(cell); }, 6);
    In().TouchEnded(TapFinger, top);
    play.engine.RunFrames(2);
    EXPECT_GE(dug, 0) << "a long press digs";
    EXPECT_TRUE(Has(cell + Vector3Int(0, -1, 0))) << "the block, not the grass under it";

    // Drop throws one wool from the hand into the world.
    TapSlotOf("wool_red");
    GameObject& drop = TouchButton("Drop");
    ASSERT_TRUE(drop.ActiveInHierarchy()) << "Drop shows with something to throw in hand";
    size_t lying = play.GetScene().FindObjectsOfType<DroppedItem>().size();
    Tap(drop);
    EXPECT_EQ(inventory->CountOf("wool_red"), 14);
    EXPECT_EQ(play.GetScene().FindObjectsOfType<DroppedItem>().size(), lying + 1);
}

}  // namespace
}  // namespace vg
