// A player in a yard composed as BedWars composes its shop: a generator drops iron until its cap
// lies on the ground and starts again once the player walks over it; the iron buys wool in the
// shop area, whose open button shows only while the player stands in it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/SettingsStoreMemory.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/items/dropped/DroppedItem.h"
#include "game/items/generators/ResourceGenerator.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/Shop.h"
#include "game/items/shop/ShopTrigger.h"
#include "scenes/parts/PlayerTemplate.h"
#include "scenes/parts/ShopWindow.h"
#include "tests/scenes/ShopYardScene.h"
#include "tests/support/Sessions.h"

namespace vg {
namespace {

class ShopYardSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        playerTemplate = scenes::MakePlayerTemplate();
        engine.Scenes().Register("Yard", [this](Scene& scene) {
            // Generator 5 blocks ahead, the shop area 11 ahead; interval 1.5 s, cap 4.
            yard = scenes::BuildShopYardScene(scene, *playerTemplate);
        });
        engine.Scenes().LoadScene("Yard");
        engine.RunFrame();
    }

    Input& In() { return *engine.Context().input; }
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
    int Lying() { return static_cast<int>(engine.GetScene().FindObjectsOfType<DroppedItem>().size()); }
    Inventory& Inv() { return *yard.root->GetInventory(); }
    Shop& TheShop() { return *yard.window->shop; }
    float PlayerZ() const { return yard.player->transform().Position().z; }
    bool ButtonShown(Button* button) const { return button->gameObject().ActiveInHierarchy(); }
    // Walks forward (+z) or back until the player's middle passes z; the player slides on a little.
    void WalkTo(float z) {
        KeyCode key = z > PlayerZ() ? KeyCode::W : KeyCode::S;
        In().SetKey(key, true);
        for (int frame = 0; frame < 600 && (key == KeyCode::W ? PlayerZ() < z : PlayerZ() > z); ++frame)
            engine.RunFrame();
        In().SetKey(key, false);
        Seconds(0.3f);
    }
    void Press(KeyCode key) {
        In().SetKey(key, true);
        engine.RunFrame();
        In().SetKey(key, false);
        engine.RunFrame();
    }
    void Click(Button* button) {
        In().MoveMouseTo(button->gameObject().GetComponent<RectTransform>()->ScreenRect().Center());
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, true);
        engine.RunFrame();
        In().SetMouseButton(Input::MouseLeft, false);
        engine.RunFrame();
    }

    SettingsStoreMemory store;
    Engine engine;
    GameSession session{engine, test::SessionOver(store)};
    TemplatePtr playerTemplate;
    scenes::ShopYard yard;
};

TEST_F(ShopYardSceneTest, GeneratedIronIsCollectedAndBuysWoolInTheShopArea) {
    // One item each interval until four lie on the ground, then nothing more.
    Seconds(1.4f);
    EXPECT_EQ(Lying(), 0) << "the first item comes one full interval after the start";
    Seconds(0.2f);
    EXPECT_EQ(Lying(), 1);
    Seconds(4.6f);
    EXPECT_EQ(Lying(), 4);
    Seconds(6);
    EXPECT_EQ(Lying(), 4) << "the cap holds";
    EXPECT_FALSE(yard.generators[0]->CountingDown());

    // Outside every shop area the button is hidden and the shop key does nothing.
    EXPECT_FALSE(ButtonShown(yard.openButton));
    Press(KeyCode::F);
    EXPECT_FALSE(TheShop().Opened());

    // Walking over the iron takes all four; the generator starts a full interval again.
    WalkTo(5.5f);
    EXPECT_EQ(Inv().CountOf("iron"), 4);
    EXPECT_EQ(Lying(), 0);
    Seconds(1.0f);
    EXPECT_EQ(Lying(), 0);
    EXPECT_TRUE(yard.generators[0]->CountingDown());

    // Into the shop area: the open button shows, and opens the shop on the first catalogue's wool.
    WalkTo(10.0f);
    ASSERT_TRUE(yard.shopArea->Entered());
    EXPECT_TRUE(ButtonShown(yard.openButton));
    Click(yard.openButton);
    ASSERT_TRUE(TheShop().Opened());
    EXPECT_TRUE(yard.window->selectedProductView->PurchaseUsable());

    Click(yard.window->purchaseButton);
    EXPECT_EQ(Inv().CountOf("iron"), 0) << "wool costs four iron";
    EXPECT_EQ(Inv().ItemIdBy(0), "wool_red") << "delivered on the router's next frame";
    EXPECT_EQ(Inv().ItemsCountBy(0), 16);
    EXPECT_FALSE(yard.window->selectedProductView->PurchaseUsable());
    EXPECT_EQ(yard.window->selectedProductView->Reason(), "Not enough Iron");

    // The shop key closes it inside the area and opens it again.
    Press(KeyCode::F);
    EXPECT_FALSE(TheShop().Opened());
    Press(KeyCode::F);
    EXPECT_TRUE(TheShop().Opened());

    // Walking out closes the shop and hides the button.
    WalkTo(7.0f);
    EXPECT_FALSE(yard.shopArea->Entered());
    EXPECT_FALSE(TheShop().Opened());
    EXPECT_FALSE(ButtonShown(yard.openButton));
}

}  // namespace
}  // namespace vg
