/*
 * Looks an item's id up in a set of excluded ids, filled once from the non-null items.
 */
#include "game/blocks/GridBlockDrawRule.h"

namespace vg {

bool GridBlockDrawRule::Need(const std::string& itemId) const {
    if (!_built) {
        for (const IBlock* block : _blocksWithoutDrawing)
            if (block)
                _blocksIds.insert(block->Id());
        _built = true;
    }
    return !_blocksIds.count(itemId);
}

}  // namespace vg
