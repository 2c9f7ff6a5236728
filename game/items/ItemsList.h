// The item catalogue: the designers' ordered list of items and the id lookup built from it once.
// It refers to the item assets; whoever loaded them owns them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/items/Item.h"

namespace vg {

class ItemsList {
public:
    ItemsList() = default;
    // Every entry must be set.
    explicit ItemsList(std::vector<const Item*> items);

    // Fills the lookup on the first call only; a duplicate id throws DuplicateKeyException and is not
    // retried.
    void Initialize();
    // Exact, case-sensitive lookup; nothing is found before Initialize.
    bool TryGetItemById(const std::string& id, const IItem*& item) const;

    bool Initialized() const { return _initialized; }
    const std::vector<const Item*>& Items() const { return _items; }

private:
    std::vector<const Item*> _items;
    std::unordered_map<std::string, const IItem*> _itemsWithId;
    bool _initialized = false;
};

}  // namespace vg
