// What a slot stores of an item: its id, the stack limit and the icon name; equal by id alone.
#pragma once

#include <string>

namespace vg {

struct InventoryItem {
    InventoryItem() = default;
    InventoryItem(std::string id, int maxCount, std::string sprite)
        : Id(std::move(id)), MaxCount(maxCount), Sprite(std::move(sprite)) {}
    // Removing and counting need the id alone.
    explicit InventoryItem(std::string id) : Id(std::move(id)) {}

    std::string Id;
    int MaxCount = 0;
    // Icon name, resolved by the view; empty for none.
    std::string Sprite;

    bool operator==(const InventoryItem& other) const { return Id == other.Id; }
};

}  // namespace vg
