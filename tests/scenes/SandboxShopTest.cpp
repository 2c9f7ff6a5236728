// The Sandbox's shop in the window's interface: F or the Shop button open and close it anywhere,
// a click on a tile selects a product, and the shop router delivers the bought units.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/control/input/ControlScheme.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/shop/ProductView.h"
#include "game/items/shop/SelectedProduct.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/Shop.h"
#include "game/sandbox/SandboxRoot.h"
#include "scenes/GameServices.h"
#include "scenes/SandboxScene.h"
#include "scenes/parts/PlayerTemplate.h"
#include "tests/support/SandboxPlay.h"

namespace vg {
namespace {

// Runs each test once per control kind; the parameter is true for touch. The members depend on
// their order: play is built over store, and engine and services are references into play, so
// store must come first and play before the references.
class SandboxShopTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // On touch the scripted mouse is a finger, as the app makes it.
        engine.GetInput().SetMouseActsAsTouch(GetParam());
        play.Load(GetParam(), 2);
        // Looked up after Load, since these objects belong to the loaded scene.
        inventory = engine.GetScene().FindObjectOfType<SandboxRoot>()->GetInventory();
        shop = engine.GetScene().FindObjectOfType<Shop>();
        ASSERT_TRUE(inventory && shop);
    }

    Input& In() { return *engine.Context().input; }
    Vector2 CentreOf(GameObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect().Center();
    }
    // Reports a missing button with ADD_FAILURE, because gtest's ASSERT macros return without a
    // value and cannot stand in a function that returns one.
    Button* ButtonNamed(const std::string& name) {
        for (Button* b : engine.GetScene().FindObjectsOfType<Button>())
            if (b->gameObject().Name() == name)
                return b;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // The mouse, or a finger on touch.
    void Click(Vector2 at) {
        // Move, press and release each get a frame of their own, so the interface sees the pointer
        // arrive before it goes down, and sees it down before it goes up.
        In().MoveMouseTo(at);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    ProductView* TileOf(const std::string& id) {
        // Tiles that hold no product are passed over, so the id is read only from a product that
        // exists.
        for (ProductView* tile : engine.GetScene().FindObjectsOfType<ProductView>())
            if (tile->GetProduct() && tile->GetProduct()->Id() == id)
                return tile;
        ADD_FAILURE() << "no tile " << id;
        return nullptr;
    }

    SettingsStoreMemory store;
    test::SandboxPlay play{store, test::SandboxPlay::Later};
    Engine& engine = play.engine;
    GameServices& services = play.session.Services();
    Inventory* inventory = nullptr;
    Shop* shop = nullptr;
};

TEST_P(SandboxShopTest, TheShopOpensAnywhereAndDeliversWhatWasChosen) {
    EXPECT_FALSE(shop->Opened());
    // Counted before buying, because the check at the end is on the difference and holds whatever
    // the player starts with.
    const int dynamiteBefore = inventory->CountOf("dynamite");
    // An empty id marks an empty slot. With start items in slots 0 to 2 the loop stops at 3; with
    // every slot taken it stops at Capacity(), which the assertion below rejects.
    int firstEmpty = 0;
    while (firstEmpty < inventory->Capacity() && !inventory->ItemIdBy(firstEmpty).empty())
        ++firstEmpty;
    ASSERT_LT(firstEmpty, inventory->Capacity());
    if (GetParam()) {
        Press(KeyCode::F);
        EXPECT_FALSE(shop->Opened()) << "touch has no shop key";
        Click(CentreOf(ButtonNamed("ShopButton")->gameObject()));
    } else {
        Press(KeyCode::F);
    }
    ASSERT_TRUE(shop->Opened());

    ProductView* dynamite = TileOf("dynamite");
    ASSERT_NE(dynamite, nullptr);
    Click(CentreOf(dynamite->gameObject()));
    ASSERT_NE(engine.GetScene().FindObjectOfType<SelectedProduct>()->Value(), nullptr);
    EXPECT_EQ(engine.GetScene().FindObjectOfType<SelectedProduct>()->Value()->Id(), "dynamite");

    Button* buy = ButtonNamed("Purchase");
    // The same frames as Click. Only one frame runs between the release and the checks, so a
    // purchase delivered a frame later would fail them.
    In().MoveMouseTo(CentreOf(buy->gameObject()));
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, true);
    engine.RunFrame();
    In().SetMouseButton(Input::MouseLeft, false);
    // The click comes with the frame's input, before the routers run: the shop router's update in
    // that frame delivers the purchase.
    engine.RunFrame();
    // The router has taken the purchase off the shop's list, so it cannot be delivered a second
    // time.
    EXPECT_FALSE(shop->HasPurchasedProducts());
    // One purchase of dynamite is eight units: a player who had none now has 8, one who had 3 has
    // 11.
    EXPECT_EQ(inventory->CountOf("dynamite"), dynamiteBefore + 8);
    // Units bought on top of some already held may join those, so the slot is checked only when
    // there were none.
    if (dynamiteBefore == 0) {
        EXPECT_EQ(inventory->ItemIdBy(firstEmpty), "dynamite")
            << "the first empty slot after the start items";
    }

    if (GetParam())
        Click(CentreOf(ButtonNamed("ShopButton")->gameObject()));
    else
        Press(KeyCode::F);
    EXPECT_FALSE(shop->Opened());
}

INSTANTIATE_TEST_SUITE_P(Controls, SandboxShopTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Keyboard"; });

}  // namespace
}  // namespace vg
