#include "game/blocks/GridSetup.h"

#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/items/ItemExtensions.h"

namespace vg {

void GridSetup::SetBlocks(std::vector<Block*> blocks) {
    _blocks.clear();
    for (Block* block : blocks)
        _blocks.emplace_back(block);
}

void GridSetup::Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList) {
    if (_blocksCommunication)
        throw InvalidOperationException("blocksCommunication can't be Initialized 2 times!");
    if (!blocksCommunication)
        throw NullReferenceException("blocksCommunication");
    _blocksCommunication = blocksCommunication;
    _itemsList = itemsList;
}

void GridSetup::UploadBlocks() {
    if (!_blocksCommunication || !_itemsList)
        throw InvalidOperationException("Need initialize");
    for (size_t i = 0; i < _blocks.size(); ++i) {
        Block* block = _blocks[i].Get();
        if (!block)
            throw NullReferenceException("GridSetup block " + std::to_string(i) + " is missing");
        bool placeholder = block->ItemId() == _nullableItem.Id();
        int health = std::numeric_limits<int>::max();
        const IItem* item = nullptr;
        const IBlock* blockItem = nullptr;
        if (!placeholder && _itemsList->TryGetItemById(block->ItemId(), item) &&
            ItemExtensions::TryConvertTo<IBlock>(item, blockItem))
            health = blockItem->Health();
        const std::string& id = placeholder ? _nullableItem.Id() : block->ItemId();
        GameObject* blockObject = placeholder ? nullptr : &block->gameObject();
        bool ok = _blocksCommunication->TryPlace(*block, block->transform().Position(), id, health, true,
                                                 blockObject, nullptr, false, true);
        if (!ok)
            Log::Error("Positions intersect for: {0}", block->ToString());
    }
}

}  // namespace vg
