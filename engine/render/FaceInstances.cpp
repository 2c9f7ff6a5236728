/*
 * Expands each cube matrix of a batch into records for its visible faces. The cube's cell is
 * hashed once to choose a texture variant and turn, then each face's corner and edges go through
 * the matrix and are appended to the caller's list.
 */
#include "engine/render/FaceInstances.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace vg {

namespace {
// Per face (mask bit order): outward normal, and right and up as seen from outside.
const Vector3 Normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
// In each row, right cross up is the negated normal; breaking that would reverse the face's
// winding.
const Vector3 Rights[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
const Vector3 Ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}};

void Store(float* to, Vector3 v) {
    to[0] = v.x;
    to[1] = v.y;
    to[2] = v.z;
}
}  // namespace

// Unsigned arithmetic keeps negative cells and overflow well defined. The closing shifts mix high
// bits into the low ones that Build reads.
uint32_t FaceInstances::CellHash(int x, int y, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

void FaceInstances::Build(const InstanceBatch& batch, FaceLook look, std::vector<FaceInstance>& out) {
    const size_t count = batch.matrices.size();
    // A mask list of any other length is ignored and all six faces are shown.
    const bool masked = batch.faceMasks.size() == count;
    // Held to 1..8 so that the modulo never divides by zero and the variant fits its three bits.
    const uint32_t variants =
        static_cast<uint32_t>(look.variants < 1 ? 1 : (look.variants > 8 ? 8 : look.variants));
    out.reserve(out.size() + (masked ? count : count * 6));
    for (size_t i = 0; i < count; ++i) {
        const uint8_t mask = masked ? static_cast<uint8_t>(batch.faceMasks[i] & AllFaces) : AllFaces;
        if (mask == 0)
            continue;
        const Matrix4x4& m = batch.matrices[i];
        // Elements 12 to 14 hold the translation, the cube's centre. Flooring puts a centre at
        // -0.5 in cell -1, not 0.
        const uint32_t h =
            CellHash(Mathf::FloorToInt(m.m[12]), Mathf::FloorToInt(m.m[13]), Mathf::FloorToInt(m.m[14]));
        const uint32_t variant = h % variants;
        const uint32_t turns = look.turnTop ? (h >> 8) & 3u : 0u;
        for (uint32_t face = 0; face < 6; ++face) {
            if (!(mask & (1u << face)))
                continue;
            FaceInstance f;
            // For +x this gives (0.5, -0.5, -0.5), from which right and up span the face.
            const Vector3 corner = (Normals[face] - Rights[face] - Ups[face]) * 0.5f;
            Store(f.origin, m.MultiplyPoint3x4(corner));
            Store(f.right, m.MultiplyVector(Rights[face]));
            Store(f.up, m.MultiplyVector(Ups[face]));
            // Only the top turns: a turned side would put grass at the bottom.
            uint32_t t = face == static_cast<uint32_t>(CubeFace::PosY) ? turns : 0u;
            // Face 2, turn 3 and variant 5 pack to 2 + 24 + 160 = 186.
            f.packed = face | (t << 3) | (variant << 5);
            out.push_back(f);
        }
    }
}

}  // namespace vg
