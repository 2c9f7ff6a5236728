// Pixel-art block textures painted from recipes: per face a stack of generic layers (grain,
// specks, walks, boards, rings, panes...) seeded from the material name, in a few variants.
#pragma once

#include <cstdint>
#include <map>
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

// One painting step over a 16 x 16 tile addressed from the top-left. Steps run in order, each
// over what the ones before painted.
struct TextureLayer {
    enum class Kind {
        Grain,    // fill with color, brightness jittered by amount per pixel
        Specks,   // each pixel turns color with chance amount, brightness jittered by jitter
        Walks,    // count random walks of length steps in color
        Boards,   // four horizontal boards of color with seams and grooves
        Mortar,   // offset rows of stones: lines of color
        Columns,  // every count-th column (from offset) darkened by factor amount
        Rings,    // rings around the centre in color, an edge in second
        Pane,     // a see-through pane tinted by color with a frame and highlights
        Weave,    // a diagonal weave of color
        Bevel,    // a raised frame over color, lit from the top left
        Border,   // the outermost pixels shaded by factor amount
        Rect,     // fill x0..x1 by y0..y1 (exclusive) with color, jittered by amount
        Fringe,   // from the top row down a ragged band of color, length to length+count-1 deep
    };
    Kind kind = Kind::Grain;
    Color color = Color::White();
    Color second = Color::White();
    float amount = 0.0f;
    float jitter = 0.0f;
    int count = 0, length = 0, offset = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static TextureLayer Grain(Color c, float jitter);
    static TextureLayer Specks(Color c, float chance, float jitter = 0.06f);
    static TextureLayer Walks(Color c, int walks, int steps);
    static TextureLayer Boards(Color c);
    static TextureLayer Mortar(Color c);
    static TextureLayer Columns(int every, int offset, float factor);
    static TextureLayer Rings(Color wood, Color edge);
    static TextureLayer Pane(Color tint);
    static TextureLayer Weave(Color c);
    static TextureLayer Bevel(Color c);
    static TextureLayer Border(float factor);
    static TextureLayer Rect(Color c, int x0, int y0, int x1, int y1, float jitter = 0.0f);
    static TextureLayer Fringe(Color c, int minDepth, int extraDepths);
};

struct BlockTextureRecipe {
    std::vector<TextureLayer> top, side, bottom;
    bool translucent = false;
    bool rotateTop = false;

    // The same layers on every face.
    static BlockTextureRecipe AllFaces(std::vector<TextureLayer> layers);
    // A plain grained tile with a faint border, for blocks without a recipe of their own.
    static BlockTextureRecipe Plain(Color c);
};

// Recipes registered per material name ("block/<id>"); a name without one gets a plain tile of a
// colour hashed from the name.
class BlockTextureGenerator {
public:
    static constexpr int Variants = 4;
    static constexpr const char* Prefix = "block/";

    static bool IsBlockMaterial(const std::string& materialName);
    // The same name and recipe always give the same pixels.
    static BlockTexture Generate(const std::string& materialName, const BlockTextureRecipe& recipe);

    void Add(const std::string& materialName, BlockTextureRecipe recipe);
    const BlockTextureRecipe* Find(const std::string& materialName) const;
    BlockTexture Generate(const std::string& materialName) const;

private:
    std::map<std::string, BlockTextureRecipe, std::less<>> _recipes;
};

}  // namespace vg
