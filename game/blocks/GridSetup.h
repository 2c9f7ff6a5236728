// Registers the blocks a scene already holds when it starts: each snaps to its nearest cell as a
// protected scene block; overlapping ones are reported and skipped.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/items/ItemsList.h"
#include "game/items/NullableItem.h"

namespace vg {

class GridSetup : public Component {
public:
    GridSetup() = default;
    explicit GridSetup(std::vector<Block*> blocks) { SetBlocks(std::move(blocks)); }

    // Scene data: the scene's blocks, registered in this order.
    void SetBlocks(std::vector<Block*> blocks);
    void AddBlock(Block* block) { _blocks.emplace_back(block); }
    size_t BlockCount() const { return _blocks.size(); }

    // Throws InvalidOperationException("blocksCommunication can't be Initialized 2 times!") on a second call.
    void Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList);
    // Placeholders (blocks without an item) take cells with the largest health and no object; a block
    // whose item is unknown or not a block gets that health too but keeps its id and object.
    void UploadBlocks();

private:
    NullableItem _nullableItem;
    std::vector<Ref<Block>> _blocks;
    BlocksCommunication* _blocksCommunication = nullptr;
    const ItemsList* _itemsList = nullptr;
};

}  // namespace vg
