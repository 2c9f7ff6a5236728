/*
 * Checks looking items up by id and telling their kinds apart. The tests build the items
 * themselves and keep owning them; a list receives plain pointers and can answer lookups only once
 * it has been initialized. The kind tests then ask, through a plain item pointer, which interfaces
 * an object implements. Both lookups and conversions write to an output pointer, and several tests
 * start it off non-null to show that a failure clears it.
 */
#include "game/items/ItemsList.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemKinds.h"
#include "game/items/NullableItem.h"

namespace vg {
namespace {

// Returns the concrete type rather than the interface, so a test can still call setters such as
// SetDamage. The caller owns the item and must keep it alive as long as a list or a converted
// pointer refers to it.
template <typename T>
std::unique_ptr<T> Make(const std::string& id) {
    auto item = std::make_unique<T>();
    item->SetId(id);
    return item;
}

TEST(ItemsListTest, LooksUpExactIdsOnlyAfterInitialize) {
    auto stone = Make<BlockItem>("stone");
    auto upper = Make<BlockItem>("Stone");
    ItemsList list({stone.get(), upper.get()});
    // Set to a real item first, so the null check below proves that the failed lookup cleared it.
    const IItem* found = stone.get();
    EXPECT_FALSE(list.TryGetItemById("stone", found));
    EXPECT_EQ(found, nullptr);

    list.Initialize();
    ASSERT_TRUE(list.TryGetItemById("stone", found));
    EXPECT_EQ(found, stone.get());
    // Ids match exactly: letter case counts, and the trailing blank in one of the lookups below is
    // not trimmed.
    ASSERT_TRUE(list.TryGetItemById("Stone", found));
    EXPECT_EQ(found, upper.get());
    EXPECT_FALSE(list.TryGetItemById("STONE", found));
    EXPECT_FALSE(list.TryGetItemById("stone ", found));
    EXPECT_FALSE(list.TryGetItemById("", found));
    EXPECT_EQ(found, nullptr);

    // A second call must not take the entries already present for duplicates of themselves.
    list.Initialize();
    EXPECT_TRUE(list.TryGetItemById("stone", found));
}

TEST(ItemsListTest, ADuplicateIdFailsOnceAndKeepsWhatCameBefore) {
    auto a = Make<BlockItem>("a");
    auto b1 = Make<SwordItem>("b");
    auto b2 = Make<PickItem>("b");
    auto c = Make<MetalItem>("c");
    // The order matters: a and the first b are entered, the second b stops the run, and c is not
    // reached.
    ItemsList list({a.get(), b1.get(), b2.get(), c.get()});
    try {
        list.Initialize();
        // FAIL leaves the test at once, so the lookups below run only after the expected
        // exception.
        FAIL() << "duplicate accepted";
    } catch (const DuplicateKeyException& e) {
        EXPECT_EQ(e.Key(), "b");
    }
    const IItem* found = nullptr;
    EXPECT_TRUE(list.TryGetItemById("a", found));
    ASSERT_TRUE(list.TryGetItemById("b", found));
    // The first item keeps the id; the duplicate does not replace it.
    EXPECT_EQ(found, b1.get());
    EXPECT_FALSE(list.TryGetItemById("c", found));
    EXPECT_NO_THROW(list.Initialize());  // not retried
    // The later call returned quietly without picking up where the first one stopped, so c stays
    // unknown.
    EXPECT_FALSE(list.TryGetItemById("c", found));
}

// The empty id gets no special treatment: it was not found earlier because no item had it, and
// here one does.
TEST(ItemsListTest, AnEmptyIdIsFoundOnlyWhenTheDesignersListOne) {
    auto blank = Make<MetalItem>("");
    ItemsList list({blank.get()});
    list.Initialize();
    const IItem* found = nullptr;
    EXPECT_TRUE(list.TryGetItemById("", found));
    // A null entry is refused by the constructor already, before any Initialize.
    EXPECT_THROW(ItemsList({nullptr}), ArgumentException);
}

TEST(ItemExtensionsTest, KindTestsFollowTheInterfaces) {
    auto block = Make<BlockItem>("block");
    auto door = Make<InteractableBlockItem>("door");
    auto pick = Make<PickItem>("pick");
    auto sword = Make<SwordItem>("sword");
    auto gun = Make<RangedWeaponItem>("gun");
    auto bolt = Make<BulletItem>("bolt");
    auto iron = Make<MetalItem>("iron");
    auto bot = Make<BotSpawnItem>("bot");
    NullableItem nothing;
    const IItem* none = nullptr;

    // Each row lists the answers for one item. The block column asks for the interface, blockAsset
    // for the concrete class; the door says yes to both and to interactable as well, since it is a
    // block with something added. The last two rows keep the no-item object apart from a null
    // pointer.
    struct Row {
        const IItem* item;
        bool block, interactable, pick, sword, ranged, bullet, metal, botSpawn, blockAsset;
    } rows[] = {
        {block.get(), true, false, false, false, false, false, false, false, true},
        {door.get(), true, true, false, false, false, false, false, false, true},
        {pick.get(), false, false, true, false, false, false, false, false, false},
        {sword.get(), false, false, false, true, false, false, false, false, false},
        {gun.get(), false, false, false, false, true, false, false, false, false},
        {bolt.get(), false, false, false, false, false, true, false, false, false},
        {iron.get(), false, false, false, false, false, false, true, false, false},
        {bot.get(), false, false, false, false, false, false, false, true, false},
        {&nothing, false, false, false, false, false, false, false, false, false},
        {none, false, false, false, false, false, false, false, false, false},
    };
    using namespace ItemExtensions;
    for (const Row& r : rows) {
        // The null row has no id to print, so it gets a label of its own.
        std::string id = r.item ? r.item->Id() : "null";
        EXPECT_EQ(Is<IBlock>(r.item), r.block) << id;
        EXPECT_EQ(Is<IInteractableBlock>(r.item), r.interactable) << id;
        EXPECT_EQ(Is<IPick>(r.item), r.pick) << id;
        EXPECT_EQ(Is<ISword>(r.item), r.sword) << id;
        EXPECT_EQ(Is<IRangedWeapon>(r.item), r.ranged) << id;
        EXPECT_EQ(Is<IBullet>(r.item), r.bullet) << id;
        EXPECT_EQ(Is<IMetal>(r.item), r.metal) << id;
        EXPECT_EQ(Is<IBotSpawn>(r.item), r.botSpawn) << id;
        EXPECT_EQ(Is<BlockItem>(r.item), r.blockAsset) << id;
        // Separates the last two rows: the no-item object is still an item, a null pointer is not.
        EXPECT_EQ(Is<IItem>(r.item), r.item != nullptr) << id;
    }
}

TEST(ItemExtensionsTest, AFailedConversionLeavesTheTargetEmpty) {
    auto sword = Make<SwordItem>("sword");
    auto pick = Make<PickItem>("pick");
    pick->SetDamage(3);
    // Starts at a valid pick, so a conversion that failed without writing would leave this old
    // pointer behind for the caller to use by mistake.
    const IPick* target = pick.get();
    EXPECT_FALSE(ItemExtensions::TryConvertTo<IPick>(sword.get(), target));
    EXPECT_EQ(target, nullptr);
    ASSERT_TRUE(ItemExtensions::TryConvertTo<IPick>(pick.get(), target));
    EXPECT_EQ(target->Damage(), 3);
    // Null as the source is an ordinary failure too: the answer is false and the target is
    // cleared.
    const IPick* fromNull = pick.get();
    EXPECT_FALSE(ItemExtensions::TryConvertTo<IPick>(nullptr, fromNull));
    EXPECT_EQ(fromNull, nullptr);
}

TEST(ItemTest, NewAssetsMayBeDroppedAndTheNoItemMayNot) {
    EXPECT_TRUE(BlockItem().CanDrop());
    EXPECT_TRUE(BotSpawnItem().CanDrop());
    // The no-item object answers each call with an empty value, so callers can use it without a
    // null check. Its stack limit is 0, and it cannot be dropped.
    NullableItem nothing;
    EXPECT_EQ(nothing.Id(), "");
    EXPECT_EQ(nothing.TranslationId(), "");
    EXPECT_EQ(nothing.MaxStack(), 0);
    EXPECT_EQ(nothing.Icon(), "");
    EXPECT_EQ(nothing.Mesh(), "");
    EXPECT_EQ(nothing.Material(), "");
    EXPECT_EQ(nothing.HandTemplate(), nullptr);
    EXPECT_FALSE(nothing.CanDrop());
}

}  // namespace
}  // namespace vg
