// Pixel-art block textures made from the material name alone ("block/grass", "block/red_wool"):
// a palette picked from words in the name, patterns seeded from the name, a few variants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace vg {

// Faces of a block texture: top, sides, bottom.
enum class BlockFace { Top = 0, Side = 1, Bottom = 2 };

struct BlockTexture {
    static constexpr int Size = 16;
    static constexpr int FaceCount = 3;
    int variants = 0;
    // variants * 3 layers of Size x Size RGBA pixels, layer = variant * 3 + face; rows run bottom-up.
    std::vector<uint8_t> rgba;
    bool translucent = false;
    // Natural materials may be turned at random on top faces to hide the tiling.
    bool rotateTop = false;
    Color average;

    int LayerCount() const { return variants * FaceCount; }
    const uint8_t* Layer(int variant, BlockFace face) const {
        return rgba.data() +
               static_cast<size_t>(variant * FaceCount + static_cast<int>(face)) * Size * Size * 4;
    }
    // x to the right, y upwards.
    Color Pixel(int variant, BlockFace face, int x, int y) const;
};

class BlockTextureGenerator {
public:
    static constexpr int Variants = 4;
    static constexpr const char* Prefix = "block/";

    static bool IsBlockMaterial(const std::string& materialName);
    // The same name always gives the same pixels; names without a known word get a hashed colour.
    static BlockTexture Generate(const std::string& materialName);
};

}  // namespace vg
