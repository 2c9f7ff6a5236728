// Registers the blocks a scene already holds when it starts: each snaps to its nearest cell as a
// protected scene block; overlapping ones are reported and skipped. A plain one-cell block of the
// scene data may come without a scene object of its own: a world of them costs no object per block.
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
    void AddBlock(Block* block) { _blocks.push_back({Ref<Block>(block), nullptr, {}}); }
    // A one-cell block of the item at the cell, registered in turn with the others but with no
    // scene object; the item is borrowed from the catalogue.
    void AddBlock(Vector3Int cell, const IBlock* item) { _blocks.push_back({nullptr, item, cell}); }
    size_t BlockCount() const { return _blocks.size(); }

    // Throws InvalidOperationException("blocksCommunication can't be Initialized 2 times!") on a second call.
    void Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList);
    // Placeholders (blocks without an item) take cells with the largest health and no object; a block
    // whose item is unknown or not a block gets that health too but keeps its id and object. The list
    // is let go afterwards: the grid holds the blocks from then on.
    void UploadBlocks();

private:
    // A scene block, or (block missing) a one-cell block without an object.
    struct Entry {
        Ref<Block> block;
        const IBlock* item;
        Vector3Int cell;
    };
    void Upload(const Entry& entry, size_t index);
    int HealthOf(const std::string& id) const;

    NullableItem _nullableItem;
    std::vector<Entry> _blocks;
    BlocksCommunication* _blocksCommunication = nullptr;
    const ItemsList* _itemsList = nullptr;
};

}  // namespace vg
