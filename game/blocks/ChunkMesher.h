// Greedy meshing of one chunk of the block grid: the visible faces of its cells, merged into as few
// rectangles as the faces' looks allow, one pass per face direction and slice.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ChunkMesh.h"

namespace vg {

class ChunkMesher {
public:
    static constexpr int Side = ChunkMesh::Side;
    static constexpr int Cells = Side * Side * Side;

    struct Cell {
        uint16_t look = 0;  // faces merge only with faces of the same look
        uint8_t faces = 0;  // visible faces, bit i = face i; 0 for an empty cell
    };

    // Cell (x, y, z) of the chunk is cells[Index(x, y, z)].
    static constexpr int Index(int x, int y, int z) { return (x * Side + y) * Side + z; }

    // Appends the merged faces; each quad's material is the look of its cells. Every visible face
    // is covered exactly once.
    static void Build(std::span<const Cell> cells, std::vector<ChunkQuad>& out);
};

}  // namespace vg
