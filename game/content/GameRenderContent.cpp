/*
 * Passes the engine's mesh library and texture generator to the two classes that fill them.
 */
#include "game/content/GameRenderContent.h"

#include "engine/render/RenderContent.h"
#include "game/content/BlockTextureRecipes.h"
#include "game/content/ItemMeshes.h"

namespace vg {

void GameRenderContent::Register(RenderContent& content) {
    ItemMeshes::Register(content.meshes);
    BlockTextureRecipes::Register(content.textures);
}

}  // namespace vg
