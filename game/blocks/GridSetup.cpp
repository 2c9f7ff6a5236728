/*
 * Collects a scene's starting blocks and places them on the grid through BlocksCommunication.
 * Blocks are added first, Initialize supplies the collaborators, and UploadBlocks then places the
 * entries in order and empties the list. A refused placement is logged and the rest go on, while a
 * missing block throws and stops the upload.
 */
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
        AddBlock(block);
}

void GridSetup::Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList) {
    // The first successful call settles both pointers. A null items list is accepted here but
    // makes UploadBlocks throw.
    if (_blocksCommunication)
        throw InvalidOperationException("blocksCommunication can't be Initialized 2 times!");
    if (!blocksCommunication)
        throw NullReferenceException("blocksCommunication");
    _blocksCommunication = blocksCommunication;
    _itemsList = itemsList;
}

int GridSetup::HealthOf(const std::string& id) const {
    const IItem* item = nullptr;
    const IBlock* blockItem = nullptr;
    // The placeholder id is tested first, so it never reaches the catalogue.
    if (id != _nullableItem.Id() && _itemsList->TryGetItemById(id, item) &&
        ItemExtensions::TryConvertTo<IBlock>(item, blockItem))
        return blockItem->Health();
    return std::numeric_limits<int>::max();
}

void GridSetup::UploadBlocks() {
    if (!_blocksCommunication || !_itemsList)
        throw InvalidOperationException("Need initialize");
    // The index serves only to name a missing block in the error.
    for (size_t i = 0; i < _blocks.size(); ++i)
        Upload(_blocks[i], i);
    // Reached only when no entry threw, so a failed upload keeps its whole list.
    _blocks.clear();
    _blocks.shrink_to_fit();
}

void GridSetup::Upload(const Entry& entry, size_t index) {
    // An item marks an entry without a scene object: its cell is used as it stands, with a size of
    // one.
    if (entry.item) {
        const std::string& id = entry.item->Id();
        if (!_blocksCommunication->TryPlaceAtCell(Vector3Int::One(), entry.cell, id, HealthOf(id), true,
                                                  nullptr, nullptr, false, true))
            Log::Error("Positions intersect for: {0} (Block)", id);
        return;
    }
    Block* block = entry.block.Get();
    if (!block)
        throw NullReferenceException("GridSetup block " + std::to_string(index) + " is missing");
    bool placeholder = block->ItemId() == _nullableItem.Id();
    const std::string& id = placeholder ? _nullableItem.Id() : block->ItemId();
    GameObject* blockObject = placeholder ? nullptr : &block->gameObject();
    bool ok = _blocksCommunication->TryPlace(*block, block->transform().Position(), id, HealthOf(id), true,
                                             blockObject, nullptr, false, true);
    if (!ok)
        Log::Error("Positions intersect for: {0}", block->ToString());
}

}  // namespace vg
