// Ids of items the player's pick-up volume took, last first; the inventory router drains them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"

namespace vg {

class TakenItemsList final : public Behaviour {
public:
    void Add(std::string itemId) { _itemIds.push_back(std::move(itemId)); }
    bool HasItems() const { return !_itemIds.empty(); }
    // The most recently added id; InvalidOperationException when there is none.
    std::string Pop() {
        if (_itemIds.empty())
            throw InvalidOperationException("Stack empty.");
        std::string id = std::move(_itemIds.back());
        _itemIds.pop_back();
        return id;
    }

private:
    std::vector<std::string> _itemIds;
};

}  // namespace vg
