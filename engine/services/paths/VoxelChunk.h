// Which cells of one 16 x 16 x 16 block of the world are solid, one bit a cell. Chunks are aligned
// on multiples of 16, so a snapshot and the world it came from can share the same chunk objects.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Vector.h"

namespace vg {

struct VoxelChunk {
    static constexpr int Shift = 4;
    static constexpr int Size = 1 << Shift;
    static constexpr int Mask = Size - 1;

    // The chunk that holds a cell (floor division, negative cells too).
    static Vector3Int ChunkOf(Vector3Int c) { return {c.x >> Shift, c.y >> Shift, c.z >> Shift}; }
    // A cell's bit inside its chunk: x fastest, then z, then y.
    static int BitOf(Vector3Int c) {
        return (c.x & Mask) | (c.z & Mask) << Shift | (c.y & Mask) << (2 * Shift);
    }

    bool Get(int bit) const { return (words[static_cast<size_t>(bit >> 6)] >> (bit & 63)) & 1u; }
    // Answers whether the bit changed.
    bool Set(int bit, bool solid) {
        uint64_t& word = words[static_cast<size_t>(bit >> 6)];
        uint64_t mask = uint64_t{1} << (bit & 63);
        if (((word & mask) != 0) == solid)
            return false;
        word ^= mask;
        count += solid ? 1 : -1;
        return true;
    }

    std::array<uint64_t, Size * Size * Size / 64> words{};
    int count = 0;  // solid cells
};

}  // namespace vg
