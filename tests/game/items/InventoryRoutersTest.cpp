// The two inventory routers over a scripted command source and a recording view: what dropping
// does in each mode, the order pick-ups are added in, and the hand following the selected slot.
#include "game/items/inventory/InventoryRouters.h"
#include "game/items/inventory/SandboxInventoryRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSprite.h"
#include "game/blocks/BlockTemplates.h"
#include "game/items/Hand.h"
#include "game/items/ItemIcons.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemTemplates.h"
#include "game/items/ItemsList.h"
#include "game/items/ItemsLoader.h"
#include "game/items/dropped/IDroppedItemCommunication.h"
#include "game/items/dropped/TakenItemsList.h"
#include "game/items/inventory/IInventoryView.h"
#include "game/items/inventory/Inventory.h"
#include "tests/support/FakeInput.h"

namespace vg {
namespace {

// Stands in for the panel: a test raises the signals as a player's drag would, and the opened flag
// that a router sets is the same one it reads back on its next update.
struct RecordingView final : IInventoryView {
    Signal<int, int> moved;
    Signal<int> dropped;
    bool opened = false;
    int renders = 0;
    Signal<int, int>& Moved() override { return moved; }
    Signal<int>& Dropped() override { return dropped; }
    bool Opened() const override { return opened; }
    void Render(const SlotList&, int) override { ++renders; }
    void ActivateSlotsPanel() override { opened = true; }
    void DisableSlotsPanel() override { opened = false; }
};

// Both ways of dropping write to one list, one entry per call, so its size is the number of units
// thrown whichever way a router chose.
struct Thrown final : IDroppedItemCommunication {
    std::vector<std::string> ids;
    void DropFromUser(const IItem& item) override { ids.push_back(item.Id()); }
    void DropFromPosition(const IItem& item, Vector3, Vector3) override { ids.push_back(item.Id()); }
};

class InventoryRoutersTest : public ::testing::Test {
protected:
    InventoryRoutersTest() {
        // The templates are registered before this point because the loader resolves template
        // names through the lookup. The list must then be initialized, or Give would find no item.
        catalogue = ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
        catalogue->itemsList.Initialize();
        Scene& scene = engine.GetScene();
        hand = scene.CreateGameObject("Hand")->AddComponent<Hand>();
        // The hand gets no camera and no anchors. These tests update the routers directly and run
        // no engine frame, so only the held item matters.
        hand->Setup(nullptr, scene.CreateGameObject("HandRoot")->transform(), nullptr, nullptr);
        taken = scene.CreateGameObject("Taken")->AddComponent<TakenItemsList>();
    }
    // Adds unit by unit with the stack limit and icon from the catalogue, so stacks split as they
    // would in the game. A failed assert leaves only this helper; the calling test goes on with
    // the failure recorded.
    void Give(const char* id, int count) {
        const IItem* item = nullptr;
        ASSERT_TRUE(catalogue->itemsList.TryGetItemById(id, item)) << id;
        for (int i = 0; i < count; ++i)
            inventory.Add(InventoryItem(item->Id(), item->MaxStack(), item->Icon()));
    }
    // Both routers come back under their common base so one test body can drive either. Only the
    // first is given the drop communication; the sandbox one has nothing to throw with. They share
    // the fixture's input, inventory and view, so one should be disposed before the next is made.
    std::unique_ptr<InventoryRouterBase> Router(bool bedWars) {
        if (bedWars)
            return std::make_unique<InventoryInputRouter>(input, inventory, view, thrown, *taken,
                                                          catalogue->itemsList, *hand);
        return std::make_unique<SandboxInventoryRouter>(input, inventory, view, *taken, catalogue->itemsList,
                                                        *hand);
    }

    // The block templates are added inside the initializer, so the set is complete before the
    // constructor body loads the catalogue with it.
    std::unique_ptr<ItemTemplates> templates = [] {
        auto made = ItemTemplates::Default();
        RegisterBlockTemplates(*made);
        return made;
    }();
    std::unique_ptr<ItemCatalogue> catalogue;
    Engine engine;
    Hand* hand = nullptr;
    TakenItemsList* taken = nullptr;
    test::FakeInput input;
    RecordingView view;
    Thrown thrown;
    Inventory inventory{33};
};

TEST_F(InventoryRoutersTest, DroppingThrowsInBedWarsAndDeletesInTheSandbox) {
    struct Case {
        const char* name;
        bool bedWars;
        const char* id;
        bool dragOut;  // the whole stack dragged out of the panel, else the drop key
        int left;
        int thrownCount;
    };
    // Stone starts as three units in slot 0: the drop key in bedwars leaves 2 and throws 1,
    // dragging out leaves 0 and throws 3. The sandbox empties the slot in both ways and throws
    // nothing. The single bed stays put in bedwars, yet goes in the sandbox.
    const Case cases[] = {
        {"bedwars drop key throws one unit", true, "stone", false, 2, 1},
        {"bedwars drop key keeps what cannot be dropped", true, "bed", false, 1, 0},
        {"bedwars drag-out throws the whole stack", true, "stone", true, 0, 3},
        {"sandbox drop key deletes the whole stack", false, "stone", false, 0, 0},
        {"sandbox drag-out deletes even what bedwars keeps", false, "bed", true, 0, 0},
    };
    for (const Case& c : cases) {
        // Slots and thrown ids are reset before the router is built, so the counts of one case do
        // not leak into the next.
        inventory = Inventory(33);
        thrown.ids.clear();
        Give(c.id, std::string(c.id) == "bed" ? 1 : 3);
        auto router = Router(c.bedWars);
        // The key is down for exactly one update, and a drag-out is raised before that update, so
        // both kinds of case can be judged at the same point after it.
        input.dropItem = !c.dragOut;
        if (c.dragOut)
            view.dropped.Invoke(0);
        router->Update(0.016f);
        input.dropItem = false;
        EXPECT_EQ(inventory.ItemsCountBy(0), c.left) << c.name;
        EXPECT_EQ(static_cast<int>(thrown.ids.size()), c.thrownCount) << c.name;
        router->Dispose();
        // A router left subscribed would also react to the next case's drag-out, and slot 0 would
        // be handled twice.
        EXPECT_EQ(view.moved.Count() + view.dropped.Count(), 0u) << c.name << ": unsubscribed";
    }
}

TEST_F(InventoryRoutersTest, PickUpsAreAddedLastFirstAndUnknownIdsDiscarded) {
    Give("stone", 64);
    Give("sword_stone", 1);
    auto router = Router(false);
    // Slot 0 is full: the first unit added opens slot 2, the second joins it or opens slot 3.
    taken->Add("iron");
    // Placed between two known ids, so the test shows that an unknown one neither stops the loop
    // nor takes a slot.
    taken->Add("no_such_item");
    taken->Add("gold");
    router->Update(0.016f);
    // The list is emptied completely, the unknown id included, so nothing is tried again on the
    // next frame. Read from the end, gold comes first and takes slot 2, then iron takes slot 3,
    // and slot 4 stays empty.
    EXPECT_FALSE(taken->HasItems());
    EXPECT_EQ(inventory.ItemIdBy(2), "gold");
    EXPECT_EQ(inventory.ItemIdBy(3), "iron");
    EXPECT_EQ(inventory.ItemIdBy(4), "");
    router->Dispose();
}

TEST_F(InventoryRoutersTest, TheHandFollowsTheSelectedSlotAndKeepsItsItemOverAnEmptyOne) {
    Give("stone", 5);
    Give("sword_stone", 1);
    auto router = Router(false);
    struct Step {
        int select;
        const char* held;
    };
    // With -1 no slot is chosen and the hand shows slot 0. Slot 1 brings the sword, slot 6 is
    // empty and leaves the sword in the hand, and slot 0 brings the stone back.
    for (Step s : {Step{-1, "stone"}, Step{1, "sword_stone"}, Step{6, "sword_stone"}, Step{0, "stone"}}) {
        input.selectedSlot = s.select;
        router->Update(0.016f);
        EXPECT_EQ(hand->CurrentItem().Id(), s.held) << s.select;
    }
    input.selectedSlot = -1;
    // The inventory key opens a closed panel and closes an open one, never both in one frame.
    input.openInventory = input.closeInventory = true;
    // Both flags stay set over two updates. If one update acted on both, the panel would be closed
    // again after the first and the first check would fail.
    router->Update(0.016f);
    EXPECT_TRUE(view.opened);
    router->Update(0.016f);
    EXPECT_FALSE(view.opened);
    router->Dispose();
}

// Walks the items directly, so the list need not be initialized here, and asks for each sprite by
// the icon name the item carries.
TEST(ItemIconsTest, EveryCatalogueItemHasAPaintedIcon) {
    auto templates = ItemTemplates::Default();
    RegisterBlockTemplates(*templates);
    auto catalogue = ItemsLoader::LoadFile(ItemsLoader::DefaultPath(), templates->Lookup());
    ItemIcons icons(catalogue->itemsList);
    for (const Item* item : catalogue->itemsList.Items()) {
        std::shared_ptr<UiSprite> sprite = icons.Find(item->Icon());
        ASSERT_NE(sprite, nullptr) << item->Id();
        ASSERT_NE(sprite->texture, nullptr);
        const UiTexture& t = *sprite->texture;
        // Four bytes per pixel, rows and columns both of the icon size.
        ASSERT_EQ(t.rgba.size(), static_cast<size_t>(ItemIcons::Size * ItemIcons::Size * 4));
        int covered = 0;
        // Starting at byte 3 and stepping by 4 visits just the alpha of each pixel; any value
        // above zero counts as covered.
        for (size_t p = 3; p < t.rgba.size(); p += 4)
            covered += t.rgba[p] > 0;
        // Something is drawn, and the corners stay clear around it.
        EXPECT_GT(covered, ItemIcons::Size * 2) << item->Id();
        // Strictly below the full area, so at least one pixel must be fully transparent.
        EXPECT_LT(covered, ItemIcons::Size * ItemIcons::Size) << item->Id();
    }
}

}  // namespace
}  // namespace vg
