// The shop over a real inventory and its window: what a purchase takes and when it arrives, what a
// purchase that cannot be paid does, single products, deliveries into a full inventory, and the
// window's catalogue views.
#include "game/items/shop/Shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/services/Assets.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "game/blocks/BlockTemplates.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsLoader.h"
#include "game/items/inventory/IInventoryView.h"
#include "game/items/inventory/Inventory.h"
#include "game/items/shop/CatalogView.h"
#include "game/items/shop/ItemsWalletAdapter.h"
#include "game/items/shop/SelectedProduct.h"
#include "game/items/shop/SelectedProductView.h"
#include "game/items/shop/ShopRouters.h"
#include "game/items/shop/ShopTrigger.h"
#include "game/items/shop/ShopView.h"
#include "scenes/parts/ShopWindow.h"
#include "tests/support/FakeInput.h"

namespace vg {
namespace {

struct CountingView final : IInventoryView {
    Signal<int, int> moved;
    Signal<int> dropped;
    int renders = 0;
    Signal<int, int>& Moved() override { return moved; }
    Signal<int>& Dropped() override { return dropped; }
    bool Opened() const override { return false; }
    void Render(const SlotList&, int) override { ++renders; }
    void ActivateSlotsPanel() override {}
    void DisableSlotsPanel() override {}
};

class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        // The item list must be initialised before the Item lookups that build the products below.
        catalogue->itemsList.Initialize();
        localization.SetLanguage(Localization::English);
        // Set before the window is built, so its texts can be looked up in English, the language
        // the expected reasons are written in.
        engine.Context().localization = &localization;
        // Blocks: wool for 4 iron, glass for 30 iron; tools: a single pick for 2 gold.
        catalogs.push_back(std::make_unique<Catalog>(
            "Blocks", std::vector<Product>{Product(Item("wool_red"), 16, &Item("iron"), 4, false),
                                           Product(Item("glass"), 4, &Item("iron"), 30, false)}));
        catalogs.push_back(std::make_unique<Catalog>(
            "Tools", std::vector<Product>{Product(Item("pick_stone"), 1, &Item("gold"), 2, true)}));
        // The window gets plain pointers while the fixture's catalogs vector keeps ownership, so
        // that vector must not drop an entry while a window uses it.
        std::vector<Catalog*> all;
        for (auto& c : catalogs)
            all.push_back(c.get());
        window = scenes::BuildShopWindow(engine.GetScene(), all, nullptr);
        shop().Initialize(wallet);
    }

    const IItem& Item(const std::string& id) const {
        const IItem* item = nullptr;
        // An unknown id throws here, so a misspelled item stops the test instead of returning a
        // reference to nothing.
        if (!catalogue->itemsList.TryGetItemById(id, item))
            throw std::runtime_error("no item " + id);
        return *item;
    }
    // Units added one by one with a stack limit, as pick-ups and deliveries add them.
    void Give(const std::string& id, int count, int maxStack = 64) {
        for (int i = 0; i < count; ++i)
            inventory.Add(InventoryItem(id, maxStack, ""));
    }
    Shop& shop() { return *window.shop; }
    // Returns the catalogue's own product, not a copy, so its address can be compared with the
    // selection and its bought state is the one the shop sees.
    Product& ProductAt(size_t catalog, size_t index) { return catalogs[catalog]->Products()[index]; }
    void Select(Product& product) { window.selectedProduct->Select(product); }
    void ClickBuy() { window.purchaseButton->OnClick().Invoke(); }
    bool BuyUsable() const { return window.selectedProductView->PurchaseUsable(); }

    std::unique_ptr<ItemTemplates> templates = [] {
        auto made = ItemTemplates::Default();
        RegisterBlockTemplates(*made);
        return made;
    }();
    // Relies on templates being declared above it, because members are initialised in declaration
    // order and this one calls Lookup on them.
    std::unique_ptr<ItemCatalogue> catalogue =
        ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
    Localization localization{AssetPath("localization")};
    Engine engine;
    Inventory inventory{33};
    CountingView view;
    // Built from the inventory and the view, so both have to be declared before it.
    ItemsWalletAdapter wallet{inventory, view};
    test::FakeInput input;
    std::vector<std::unique_ptr<Catalog>> catalogs;
    scenes::ShopWindow window;
};

TEST_F(ShopTest, APurchaseTakesExactlyThePriceFromTheLowestStacksAndArrivesOnTheRoutersNextUpdate) {
    // Iron x3 in slot 0 (stacks of 3 here), one-unit items in slots 1-6, iron x2 in slot 7.
    Give("iron", 3, 3);
    for (const char* id :
         {"pick_wood", "pick_stone", "pick_diamond", "sword_stone", "sword_diamond", "crossbow"})
        Give(id, 1, 1);
    Give("iron", 2, 3);
    ASSERT_EQ(inventory.ItemIdBy(7), "iron");
    SandboxShopRouter router(input, shop(), inventory, view, catalogue->itemsList);

    shop().Open();
    // Compares addresses: the selection has to be the first catalogue's own first product.
    ASSERT_EQ(window.selectedProduct->Value(), &ProductAt(0, 0))
        << "the first product is selected on opening";
    EXPECT_TRUE(BuyUsable());
    int rendersBefore = view.renders;
    ClickBuy();
    // The price is 4 of the 5 iron: slot 0 gives its 3 and slot 7 gives 1 of its 2, leaving 1
    // there.
    EXPECT_EQ(inventory.ItemsCountBy(0), 0);
    EXPECT_EQ(inventory.ItemIdBy(7), "iron");
    EXPECT_EQ(inventory.ItemsCountBy(7), 1);
    EXPECT_GT(view.renders, rendersBefore) << "the paid inventory is redrawn";
    EXPECT_EQ(inventory.CountOf("wool_red"), 0) << "nothing arrives before the router's frame";
    EXPECT_TRUE(shop().HasPurchasedProducts());

    router.Update(1.0f / 60);
    EXPECT_FALSE(shop().HasPurchasedProducts());
    EXPECT_EQ(inventory.ItemIdBy(0), "wool_red") << "the emptied slot 0 is the first free one";
    EXPECT_EQ(inventory.ItemsCountBy(0), 16);
    // The remaining iron is below the price of 4, so the same product, still selected, can no
    // longer be paid.
    EXPECT_FALSE(BuyUsable()) << "one iron left";
    EXPECT_EQ(window.selectedProductView->Reason(), "Not enough Iron");
}

TEST_F(ShopTest, TooLittleOfThePriceBuysNothingChangesNothingAndSaysWhy) {
    // One short of the 4 iron that the product selected on opening costs.
    Give("iron", 3);
    shop().Open();
    EXPECT_FALSE(BuyUsable());
    EXPECT_EQ(window.selectedProductView->Reason(), "Not enough Iron");
    // The click is raised although the button is unusable, so the shop itself has to refuse and
    // leave all 3 iron in place.
    ClickBuy();
    EXPECT_FALSE(shop().HasPurchasedProducts());
    EXPECT_EQ(inventory.ItemsCountBy(0), 3);

    // Choosing a product that can be paid makes the button usable and clears the reason.
    Give("gold", 2);
    Select(ProductAt(1, 0));
    EXPECT_TRUE(BuyUsable());
    EXPECT_EQ(window.selectedProductView->Reason(), "");
}

TEST_F(ShopTest, ASingleProductSellsOncePerInitialisation) {
    Give("gold", 10);
    shop().Open();
    Select(ProductAt(1, 0));
    ClickBuy();
    EXPECT_FALSE(BuyUsable());
    EXPECT_EQ(window.selectedProductView->Reason(), "Already bought");
    // A second sale would bring the gold from 8 down to 6, so the count below shows that this
    // click cost nothing.
    ClickBuy();
    EXPECT_EQ(inventory.CountOf("gold"), 8) << "paid once";

    // The next scene's shop over the same catalogues sells it again.
    scenes::ShopWindow next = scenes::BuildShopWindow(engine.GetScene(), shop().Catalogs(), nullptr);
    // The new window shares the same Product objects, so it is Initialize that makes the pick
    // sellable again, after it was bought through the first shop.
    next.shop->Initialize(wallet);
    EXPECT_TRUE(ProductAt(1, 0).CanBuy());
}

TEST_F(ShopTest, UnitsThatDoNotFitAreLostAndThePriceStaysPaid) {
    // Every slot but the last full of stone, iron in the last.
    Give("stone", 32 * 64);
    Give("iron", 64);
    SandboxShopRouter router(input, shop(), inventory, view, catalogue->itemsList);
    shop().Open();
    Select(ProductAt(0, 1));
    ClickBuy();
    // Two purchases at 30 iron each leave 4 of the 64, so the iron stack never empties and no slot
    // becomes free for the glass.
    ClickBuy();
    // One update has to take both waiting purchases, and the 4 glass of each find neither a free
    // slot nor a glass stack to join.
    router.Update(1.0f / 60);
    EXPECT_EQ(inventory.CountOf("glass"), 0);
    EXPECT_EQ(inventory.CountOf("iron"), 4);
    EXPECT_EQ(inventory.CountOf("stone"), 32 * 64);
}

TEST_F(ShopTest, TwoPurchasesInOneFrameAreDeliveredLastFirst) {
    // Exactly the two prices, 4 iron in slot 0 and 2 gold in slot 1, so both slots are empty when
    // the delivery starts.
    Give("iron", 4);
    Give("gold", 2);
    SandboxShopRouter router(input, shop(), inventory, view, catalogue->itemsList);
    shop().Open();
    // Buys the wool without a Select, because opening the shop has already chosen the first
    // product.
    ClickBuy();
    Select(ProductAt(1, 0));
    ClickBuy();
    // Both purchases wait in the shop until this single update, which makes the order of delivery
    // visible in the slots.
    router.Update(1.0f / 60);
    // Both price stacks were emptied; the pick arrives first and takes slot 0.
    EXPECT_EQ(inventory.ItemIdBy(0), "pick_stone");
    EXPECT_EQ(inventory.ItemIdBy(1), "wool_red");
    EXPECT_EQ(inventory.ItemsCountBy(1), 16);
}

TEST_F(ShopTest, TheShopKeyTogglesTheSandboxShopAndOpeningAgainRebuildsTheViews) {
    SandboxShopRouter router(input, shop(), inventory, view, catalogue->itemsList);
    // Left set for the whole test, so each of the three updates counts as a press: open, close,
    // open.
    input.interactiveShop = true;
    router.Update(0);
    EXPECT_TRUE(shop().Opened());
    EXPECT_TRUE(window.view->Shown());
    router.Update(0);
    EXPECT_FALSE(shop().Opened());
    EXPECT_FALSE(window.view->Shown());
    router.Update(0);
    EXPECT_EQ(window.view->CatalogViews().size(), catalogs.size()) << "never twice as many";
    // The view reference is resolved here and checked for null below, which would catch a list
    // still holding views destroyed by the rebuild.
    CatalogView* blocks = window.view->CatalogViews()[0].Get();
    ASSERT_NE(blocks, nullptr);
    // Guards against a rebuild that adds a second title or a second set of tiles to the same view.
    EXPECT_EQ(blocks->transform().ChildCount(), 2) << "title and tiles";
}

TEST_F(ShopTest, MisuseIsRefusedWithItsMessage) {
    // Runs the call and returns the text of an InvalidOperationException, or "no error" when
    // nothing is thrown; an exception of an unrelated type passes through and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const InvalidOperationException& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { shop().Initialize(wallet); }), "Already Initialized");
    // A window whose shop is deliberately left without Initialize, so buying and popping both have
    // to be refused.
    scenes::ShopWindow fresh = scenes::BuildShopWindow(engine.GetScene(), shop().Catalogs(), nullptr);
    EXPECT_EQ(message([&] { fresh.shop->Purchase(); }), "Need initialize");
    EXPECT_THROW(fresh.shop->PopPurchasedProduct(), InvalidOperationException);
    Product& single = ProductAt(1, 0);
    // Buys directly on the product, past shop and wallet; the first call succeeds and only the
    // repeat on a single product throws.
    single.Buy();
    EXPECT_THROW(single.Buy(), InvalidOperationException);
}

// A shop area torn down while the player stands in it lets go of the open button: a later tap
// must not reach the area that is gone.
TEST_F(ShopTest, AShopAreaDestroyedWithThePlayerInsideLeavesTheOpenButtonAlone) {
    Button* open = scenes::AddShopAreaButton(window);
    // Taken as a baseline, so the test does not depend on how many listeners the button has before
    // the area is entered.
    const size_t before = open->OnClick().ListenerCount();
    GameObject* area = engine.GetScene().CreateGameObject("ShopArea");
    auto* trigger = area->AddComponent<ShopTrigger>();
    trigger->Setup(shop(), *open);
    GameObject* player = engine.GetScene().CreateGameObject("Player");
    player->AddComponent<ShopTriggerTarget>();
    auto* body = player->AddComponent<BoxCollider>();

    // The trigger is called by hand with the collider of an object that carries ShopTriggerTarget,
    // so no physics step is needed.
    trigger->OnTriggerEnter(*body);
    ASSERT_TRUE(trigger->Entered());
    EXPECT_EQ(open->OnClick().ListenerCount(), before + 1);
    // Destroyed at once, with no exit event sent first, so the listener has to be removed by the
    // teardown itself.
    engine.GetScene().DestroyImmediate(area);
    EXPECT_EQ(open->OnClick().ListenerCount(), before);
    open->OnClick().Invoke();
    EXPECT_FALSE(shop().Opened());
}

}  // namespace
}  // namespace vg
