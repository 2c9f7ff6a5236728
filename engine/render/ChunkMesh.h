// Static block geometry of one 16-cell cube of the world, as merged faces: what a grid view hands the
// renderer once per change instead of a transform per block every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace vg {

// Faces of a cube: +x, -x, +y, -y, +z, -z (bit i of a face mask is face i).
enum class CubeFace : uint8_t { PosX = 0, NegX = 1, PosY = 2, NegY = 3, PosZ = 4, NegZ = 5 };

// Per face: the outward normal's axis and sign, and the two in-plane axes a merged face spans.
struct CubeFaceAxes {
    static constexpr int Normal(int face) { return face / 2; }
    static constexpr int Sign(int face) { return face % 2 == 0 ? 1 : -1; }
    // The width of a quad runs along U, its height along V (both in the positive direction).
    static constexpr int U(int face) { return face / 2 == 0 ? 2 : 0; }
    static constexpr int V(int face) { return face / 2 == 1 ? 2 : 1; }
};

// One merged face: `width` x `height` cell faces of one material, all facing `face`, from the cell
// (x, y, z) of the chunk (the one with the lowest coordinates) along the face's U and V axes.
struct ChunkQuad {
    uint8_t x = 0, y = 0, z = 0;
    uint8_t face = 0;
    uint8_t width = 1, height = 1;
    uint16_t material = 0;  // index into ChunkMesh::materials

    size_t CellFaces() const { return static_cast<size_t>(width) * height; }
};

struct ChunkMesh {
    static constexpr int Side = 16;

    Vector3Int origin;  // the world cell at the chunk's lowest corner
    std::vector<std::string> materials;
    std::vector<ChunkQuad> quads;

    // Cell faces the quads cover, which is what unmerged faces would have cost.
    size_t CellFaces() const {
        size_t n = 0;
        for (const ChunkQuad& q : quads)
            n += q.CellFaces();
        return n;
    }
};

}  // namespace vg
