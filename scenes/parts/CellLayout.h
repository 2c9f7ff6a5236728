// Cells of block kinds drawn up by scene builders: later strokes overwrite earlier ones and an
// empty kind carves the cell out again.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"

namespace vg::scenes {

class CellLayout {
public:
    void Set(Vector3Int cell, const std::string& itemId) {
        if (itemId.empty())
            _cells.erase(cell);
        else
            _cells[cell] = itemId;
    }
    // Every cell of an inclusive box, corners in any order.
    void Fill(Vector3Int from, Vector3Int to, const std::string& itemId) {
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x)
            for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y)
                for (int z = std::min(from.z, to.z); z <= std::max(from.z, to.z); ++z)
                    Set({x, y, z}, itemId);
    }
    const std::unordered_map<Vector3Int, std::string>& Cells() const { return _cells; }
    size_t Count() const { return _cells.size(); }
    // The cells in x, y, z order: a scene's blocks in a fixed order from run to run.
    std::vector<std::pair<Vector3Int, std::string>> Sorted() const {
        std::vector<std::pair<Vector3Int, std::string>> out(_cells.begin(), _cells.end());
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return std::tie(a.first.x, a.first.y, a.first.z) < std::tie(b.first.x, b.first.y, b.first.z);
        });
        return out;
    }

private:
    std::unordered_map<Vector3Int, std::string> _cells;
};

}  // namespace vg::scenes
