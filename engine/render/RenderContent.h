// What the game hands the renderers by name before drawing: meshes and block texture recipes.
#pragma once

#include "engine/render/BlockTextures.h"
#include "engine/render/MeshLibrary.h"

namespace vg {

struct RenderContent {
    MeshLibrary meshes;
    BlockTextureGenerator textures;
};

}  // namespace vg
