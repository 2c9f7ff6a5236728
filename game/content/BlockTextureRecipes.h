// How each block of the catalogue looks: a texture recipe per block id, registered with the
// engine's texture generator under the block's material name.
#pragma once

#include <string>

#include "engine/render/BlockTextures.h"

namespace vg {

class BlockTextureRecipes {
public:
    // The recipe of a block id, or null for an id without one (it gets a plain hashed colour).
    static const BlockTextureRecipe* For(const std::string& blockId);
    // Adds every recipe as "block/<id>".
    static void Register(BlockTextureGenerator& generator);
    // The texture of a material "block/<id>" as the renderer makes it, for painting outside a frame.
    static BlockTexture Generate(const std::string& materialName);
};

}  // namespace vg
