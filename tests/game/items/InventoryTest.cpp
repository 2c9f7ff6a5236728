// The inventory model: where added units go, merging, moving, removing across stacks, and errors.
#include "game/items/inventory/Inventory.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/items/inventory/InventorySlot.h"

namespace vg {
namespace {

// Expected content of one slot. The defaulted comparison checks id and count together, and an
// empty slot is the empty id with count 0.
struct Stack {
    std::string id;
    int count;
    bool operator==(const Stack&) const = default;
};

// GoogleTest finds this operator when a comparison fails, so a slot prints as Ax3 and an empty one
// as -x0 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Stack& s) {
    return os << (s.id.empty() ? "-" : s.id) << "x" << s.count;
}

InventoryItem Item(const std::string& id, int maxCount) {
    return InventoryItem(id, maxCount, "icon/" + id);
}

// Lays stacks out through the public operations: units join open stacks of their id first, so
// earlier stacks of the id are topped up while a new one is added, then trimmed back.
void Fill(Inventory& inventory, const std::vector<std::pair<int, Stack>>& layout, int maxCount) {
    // Traced for A2 in slot 0 and A3 in slot 9 with a limit of 3: the first stack opens slot 0 and
    // stays there. For the second, one unit tops slot 0 up to 3, three more open slot 1, slot 0 is
    // trimmed back to 2, and slot 1 moves to slot 9.
    for (const auto& [slot, stack] : layout) {
        // The room of each open stack is noted before anything is added, because the same number
        // has to be taken out again at the end.
        std::vector<std::pair<int, int>> topUps;
        for (int i = 0; i < inventory.Capacity(); ++i)
            if (inventory.ItemIdBy(i) == stack.id && inventory.ItemsCountBy(i) < maxCount)
                topUps.emplace_back(i, maxCount - inventory.ItemsCountBy(i));
        for (const auto& [i, room] : topUps)
            for (int k = 0; k < room; ++k)
                inventory.Add(Item(stack.id, maxCount));
        // Looked up after the topping up: with each stack of this id full, the next unit opens the
        // lowest empty slot, and that is the one found here.
        int opened = -1;
        for (int i = 0; i < inventory.Capacity() && opened < 0; ++i)
            if (inventory.ItemsCountBy(i) == 0)
                opened = i;
        // The count should be from 1 to maxCount. More would spill into a further slot, and only
        // the opened one is moved to its place.
        for (int k = 0; k < stack.count; ++k)
            inventory.Add(Item(stack.id, maxCount));
        // Trimming has to wait until the new stack is complete, or its units would drop into the
        // room just freed.
        for (const auto& [i, room] : topUps)
            inventory.TryRemove(i, room);
        // A move swaps, so a stack already standing in the target slot would end up in the opened
        // one; layouts should name each slot once.
        inventory.Move(opened, slot);
    }
}

// Reads count slots starting at first. The range must lie within the capacity, since reading a
// slot outside it throws.
std::vector<Stack> Stacks(const Inventory& inventory, int first, int count) {
    std::vector<Stack> out;
    for (int i = first; i < first + count; ++i)
        out.push_back({inventory.ItemIdBy(i), inventory.ItemsCountBy(i)});
    return out;
}

// One row of the rule table. The layout is built by Fill with the row's limit, the operation runs
// on it, and both its answer and the slots are compared. Slots beyond the expected list are not
// looked at unless they are listed as far.
struct Case {
    const char* name;
    int maxCount;
    std::vector<std::pair<int, Stack>> layout;
    std::function<bool(Inventory&)> act;  // answers the operation's result, true when it has none
    bool result;
    // Expected stacks of slots 0..expected.size()-1, plus any listed far slots.
    std::vector<Stack> expected;
    std::vector<std::pair<int, Stack>> far = {};
};

TEST(InventoryTest, AddMergeMoveAndRemoveFollowTheSlotRules) {
    const Stack none{"", 0};
    // The two merge rows with A3 and A2 differ only in the limit: together they make 5, which a
    // limit of 4 refuses as a whole, leaving both stacks as they were, and a limit of 5 just
    // admits, emptying slot 3.
    const std::vector<Case> cases = {
        {"three units of a kind stacked two high fill slot 0 then open slot 1",
         2,
         {},
         [](Inventory& inv) {
             // The first two units fill slot 0 to its limit of 2, the third opens slot 1, and slot
             // 2 stays untouched.
             for (int i = 0; i < 3; ++i)
                 inv.Add(Item("A", 2));
             return true;
         },
         true,
         {{"A", 2}, {"A", 1}, none}},
        {"a unit joins the lowest stack with room even outside the hotbar",
         64,
         {{0, {"B", 1}}, {20, {"A", 1}}},
         [](Inventory& inv) {
             // Slot 1 is empty and lower, yet the open stack in slot 20 wins and goes from 1 to 2;
             // an empty slot is used only when no stack has room.
             inv.Add(Item("A", 64));
             return true;
         },
         true,
         {{"B", 1}, none},
         {{20, {"A", 2}}}},
        {"the empty id adds nothing",
         64,
         {},
         [](Inventory& inv) {
             // The empty id is also how an empty slot reads, so a unit carrying it must not turn
             // into a stack.
             inv.Add(Item("", 64));
             return true;
         },
         true,
         {none}},
        {"merge without room for the whole stack refuses",
         4,
         {{3, {"A", 3}}, {5, {"A", 2}}},
         [](Inventory& inv) { return inv.Merge(3, 5); },
         false,
         {none, none, none, {"A", 3}, none, {"A", 2}}},
        {"merge with room moves the whole stack",
         5,
         {{3, {"A", 3}}, {5, {"A", 2}}},
         [](Inventory& inv) { return inv.Merge(3, 5); },
         true,
         {none, none, none, none, none, {"A", 5}}},
        {"merge onto another kind refuses",
         64,
         {{0, {"A", 2}}, {1, {"B", 2}}},
         [](Inventory& inv) { return inv.Merge(0, 1); },
         false,
         {{"A", 2}, {"B", 2}}},
        {"merge of a slot onto itself refuses",
         64,
         {{0, {"A", 2}}},
         [](Inventory& inv) { return inv.Merge(0, 0); },
         false,
         {{"A", 2}}},
        {"merge of two empty slots refuses",
         64,
         {},
         [](Inventory& inv) { return inv.Merge(0, 1); },
         false,
         {none, none}},
        {"move swaps two slots",
         64,
         {{2, {"A", 2}}, {7, {"B", 5}}},
         [](Inventory& inv) {
             inv.Move(2, 7);
             return true;
         },
         true,
         {none, none, {"B", 5}, none, none, none, none, {"A", 2}}},
        {"move of a slot onto itself changes nothing",
         64,
         {{2, {"A", 2}}},
         [](Inventory& inv) {
             inv.Move(2, 2);
             return true;
         },
         true,
         {none, none, {"A", 2}}},
        {"remove takes from the lowest stacks first, emptying them",
         64,
         {{0, {"A", 2}}, {1, {"B", 5}}, {2, {"A", 3}}},
         [](Inventory& inv) {
             // Of the 4 units, 2 come from slot 0, which empties, and 2 from slot 2, which keeps
             // 1. The B stack between them is skipped. The item passed in is made from an id
             // alone, with no limit or icon.
             inv.Remove(InventoryItem("A"), 4);
             return true;
         },
         true,
         {none, {"B", 5}, {"A", 1}}},
        {"try remove on an empty slot refuses",
         64,
         {},
         [](Inventory& inv) { return inv.TryRemove(4, 1); },
         false,
         {none}},
        {"try remove leaves the rest of the stack",
         64,
         {{0, {"A", 3}}},
         [](Inventory& inv) { return inv.TryRemove(0, 1); },
         true,
         {{"A", 2}}},
    };
    // A new inventory for each row, so no row depends on the one before it.
    for (const Case& c : cases) {
        Inventory inventory(33);
        Fill(inventory, c.layout, c.maxCount);
        EXPECT_EQ(c.act(inventory), c.result) << c.name;
        // The whole list is compared at once, so a failure prints all the slots of the row side by
        // side.
        EXPECT_EQ(Stacks(inventory, 0, static_cast<int>(c.expected.size())), c.expected) << c.name;
        for (const auto& [slot, stack] : c.far)
            EXPECT_EQ(Stacks(inventory, slot, 1).front(), stack) << c.name;
    }
}

TEST(InventoryTest, AFullInventoryLosesTheUnitSilently) {
    Inventory inventory(33);
    // 33 different kinds with a limit of 1 leave neither an empty slot nor an open stack.
    for (int slot = 0; slot < 33; ++slot)
        inventory.Add(Item("B" + std::to_string(slot), 1));
    // There is no return value or exception to tell the caller of the loss, so a caller that cares
    // has to look at the stacks itself.
    inventory.Add(Item("A", 64));
    EXPECT_FALSE(inventory.HasItemsWith("A", 1));
    EXPECT_EQ(inventory.ItemIdBy(32), "B32");
    // A full stack of the same kind does not open a slot either.
    inventory.Add(Item("B0", 1));
    EXPECT_EQ(inventory.ItemsCountBy(0), 1);
}

TEST(InventoryTest, HasItemsWithCountsEveryStackOfTheId) {
    Inventory inventory(33);
    // Two stacks of one id, 2 and 3 units, lie apart in slots 0 and 9, so only a sum over all
    // slots gives 5.
    Fill(inventory, {{0, {"A", 2}}, {9, {"A", 3}}}, 3);
    struct Q {
        const char* id;
        int count;
        bool has;
    };
    // 5 is the exact total and passes, 6 is one too many. Asking for 0 is true even for an id that
    // no slot holds.
    for (Q q : {Q{"A", 5, true}, Q{"A", 6, false}, Q{"C", 0, true}, Q{"C", 1, false}})
        EXPECT_EQ(inventory.HasItemsWith(q.id, q.count), q.has) << q.id << " " << q.count;
    // Unlike the question above, this one concerns a single slot: slot 0 holds 2, and the 3 units
    // in slot 9 do not help it. Taking 0 from an empty slot is allowed.
    EXPECT_TRUE(inventory.CanRemove(0, 2));
    EXPECT_FALSE(inventory.CanRemove(0, 3));
    EXPECT_TRUE(inventory.CanRemove(5, 0));
}

TEST(InventoryTest, FailuresNameWhatWentWrongAndChangeNothing) {
    InventorySlot slot;
    ASSERT_TRUE(slot.Add(Item("A", 10), 3));
    // The message gives what is held and what was asked for, here 3 and 5. The catch is needed
    // because EXPECT_THROW would check the type but not the text.
    try {
        slot.Remove(5);
        ADD_FAILURE() << "removing more than the stack holds must fail";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "3<5");
    }
    EXPECT_EQ(slot.ItemsCount(), 3);
    // Taking the last unit also clears the item, which is what lets another kind in afterwards.
    slot.Remove(3);
    EXPECT_EQ(slot.CurrentItem().Id, "");
    EXPECT_TRUE(slot.Add(Item("B", 10), 1)) << "an emptied slot takes any kind";

    Inventory inventory(33);
    Fill(inventory, {{0, {"A", 2}}}, 64);
    // The total is checked before any stack is touched: 3 wanted with 2 held throws, and slot 0
    // still has its 2 units.
    EXPECT_THROW(inventory.Remove(InventoryItem("A"), 3), InvalidOperationException);
    EXPECT_EQ(inventory.ItemsCountBy(0), 2);
    // Despite its name this throws when the stack is too small; it answers false for an empty
    // slot.
    EXPECT_THROW(inventory.TryRemove(0, 5), std::out_of_range);
    EXPECT_EQ(inventory.ItemsCountBy(0), 2);
    // The valid slots are 0 to 32, so these are the nearest wrong index on either side.
    for (int bad : {-1, 33})
        EXPECT_THROW(inventory.ItemIdBy(bad), IndexOutOfRangeException) << bad;
    EXPECT_THROW(inventory.Move(0, 33), IndexOutOfRangeException);
    EXPECT_THROW(inventory.Merge(-1, 0), IndexOutOfRangeException);
    EXPECT_THROW(inventory.TryRemove(40, 1), IndexOutOfRangeException);
}

// Counts from outside the model: a negative one must not create units, leave a negative stack or
// grow a stack past its limit, and a limit near the int range must not overflow the room check.
TEST(InventoryTest, HostileCountsAreRefusedNamingTheArgument) {
    // Each operation receives both an inventory and a lone slot and uses one of them; the other
    // simply stays as it was, so the same checks fit all rows.
    struct Hostile {
        const char* name;
        std::function<void(Inventory&, InventorySlot&)> act;
    };
    // Without a check on the sign, taking -4 from a stack of 3 would leave 7, and adding -20 would
    // pass a limit of 10 and leave -17. The sign counts even where there is nothing to take: an
    // empty slot or an id nobody holds still has to throw rather than answer quietly.
    const std::vector<Hostile> cases = {
        {"Remove(-5) from the inventory",
         [](Inventory& inv, InventorySlot&) { inv.Remove(InventoryItem("A"), -5); }},
        {"Remove(INT_MIN) from the inventory",
         [](Inventory& inv, InventorySlot&) {
             // The smallest int has no positive counterpart, so a check that negated the count
             // first would itself overflow.
             inv.Remove(InventoryItem("A"), std::numeric_limits<int>::min());
         }},
        {"Remove(-1) of an id no slot holds",
         [](Inventory& inv, InventorySlot&) { inv.Remove(InventoryItem("Z"), -1); }},
        {"TryRemove(slot 0, -4)", [](Inventory& inv, InventorySlot&) { inv.TryRemove(0, -4); }},
        {"TryRemove(empty slot, -1)", [](Inventory& inv, InventorySlot&) { inv.TryRemove(5, -1); }},
        {"slot Add(-20) past the limit the other way",
         [](Inventory&, InventorySlot& slot) { slot.Add(Item("A", 10), -20); }},
        {"slot Add(INT_MIN)",
         [](Inventory&, InventorySlot& slot) { slot.Add(Item("A", 10), std::numeric_limits<int>::min()); }},
        {"slot Remove(-7)", [](Inventory&, InventorySlot& slot) { slot.Remove(-7); }},
    };
    for (const Hostile& c : cases) {
        Inventory inventory(33);
        Fill(inventory, {{0, {"A", 3}}}, 10);
        InventorySlot slot;
        ASSERT_TRUE(slot.Add(Item("A", 10), 3));
        // An accepted count is recorded as a failure and the state checks below still run, showing
        // what it did to the stacks. An exception of another type leaves the test and fails it.
        try {
            c.act(inventory, slot);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "count") << c.name;
        }
        // Slot 1 is included so that a unit spilling out of the first stack would be noticed.
        EXPECT_EQ(Stacks(inventory, 0, 2), (std::vector<Stack>{{"A", 3}, {"", 0}})) << c.name;
        EXPECT_EQ(slot.ItemsCount(), 3) << c.name;
        EXPECT_EQ(slot.CurrentItem().Id, "A") << c.name;
    }

    // A stack limit at the top of the int range: room is counted without overflow.
    constexpr int Largest = std::numeric_limits<int>::max();
    InventorySlot wide;
    ASSERT_TRUE(wide.Add(Item("A", Largest), 5));
    struct Room {
        int count;
        bool fits;
    };
    // With 5 held the room is Largest - 5, which fits exactly; one more does not. Adding 5 to
    // Largest would overflow an int, so the room has to be found by subtracting.
    for (Room r : {Room{Largest, false}, Room{Largest - 5, true}, Room{Largest - 4, false}, Room{1, true}})
        EXPECT_EQ(wide.HasFreeSpaceFor(r.count), r.fits) << r.count;
    // Refused as a whole: the stack stays at 5 instead of being filled as far as it goes.
    EXPECT_FALSE(wide.Add(Item("A", Largest), Largest));
    EXPECT_EQ(wide.ItemsCount(), 5);
    // Fills the stack exactly to the limit, so the room is 0 and even a single unit is turned
    // away.
    ASSERT_TRUE(wide.Add(Item("A", Largest), Largest - 5));
    EXPECT_FALSE(wide.Add(Item("A", Largest), 1)) << "a full stack at the int limit takes no more";
    EXPECT_EQ(wide.ItemsCount(), Largest);
}

}  // namespace
}  // namespace vg
