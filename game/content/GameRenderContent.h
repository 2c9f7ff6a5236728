// Hands the game's drawable content to the engine before the first frame: the item and block
// meshes and the block texture recipes.
#pragma once

namespace vg {

struct RenderContent;

class GameRenderContent {
public:
    static void Register(RenderContent& content);
};

}  // namespace vg
