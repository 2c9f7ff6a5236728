// The draw rule as data: the block items that draw themselves (a bed) and so get neither a matrix
// nor a collider from the grid view.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "game/blocks/IBlockDrawRule.h"
#include "game/items/IItem.h"

namespace vg {

class GridBlockDrawRule final : public IBlockDrawRule {
public:
    GridBlockDrawRule() = default;
    // The items are borrowed from the catalogue, which outlives every scene.
    explicit GridBlockDrawRule(std::vector<const IBlock*> blocksWithoutDrawing)
        : _blocksWithoutDrawing(std::move(blocksWithoutDrawing)) {}

    bool Need(const std::string& itemId) const override;

private:
    std::vector<const IBlock*> _blocksWithoutDrawing;
    // Built on the first question and kept.
    mutable std::unordered_set<std::string> _blocksIds;
    mutable bool _built = false;
};

}  // namespace vg
