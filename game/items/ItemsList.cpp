/*
 * Rejects null entries at construction and indexes the borrowed items by id in Initialize. Until
 * that has run, TryGetItemById finds nothing, even for an item in the list.
 */
#include "game/items/ItemsList.h"

#include "engine/core/Errors.h"

namespace vg {

ItemsList::ItemsList(std::vector<const Item*> items) : _items(std::move(items)) {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] == nullptr)
            throw ArgumentException("Items list entry " + std::to_string(i) + " is not set");
}

void ItemsList::Initialize() {
    if (_initialized)
        return;
    // Set first: a failure part-way through is not retried by later scenes.
    _initialized = true;
    for (const Item* item : _items) {
        // On a repeated id the first item stays indexed and the rest of the list is not added.
        if (!_itemsWithId.emplace(item->Id(), item).second)
            throw DuplicateKeyException(item->Id());
    }
}

bool ItemsList::TryGetItemById(const std::string& id, const IItem*& item) const {
    auto it = _itemsWithId.find(id);
    item = it == _itemsWithId.end() ? nullptr : it->second;
    return item != nullptr;
}

}  // namespace vg
