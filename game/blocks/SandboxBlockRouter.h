// The Sandbox's block router: the player places the selected block on the aimed face or by
// bridging, and digs with a pick in one blow; nothing is used up.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/blocks/BlockPlacement.h"
#include "game/blocks/IBlockRouter.h"

namespace vg {

class IBlockAnimation;
class IInput;
class ISoundSource;

class SandboxBlockRouter final : public IBlockRouter {
public:
    static constexpr float PlaceBlockSearchDistance = BlockPlacement::PlaceBlockSearchDistance;
    static constexpr int InventoryBlockCount = 1;
    static constexpr int PickDamage = 999999;

    // The input, animation and sound are borrowed for the scene's life.
    SandboxBlockRouter(IInput& input, const BlockPlacement::Parts& parts, IBlockAnimation& blockAnimation,
                       ISoundSource& blockPlaceSoundSource);

    void Update(float deltaTime) override;

private:
    IInput& _input;
    BlockPlacement _placement;
    IBlockAnimation& _blockAnimation;
    ISoundSource& _blockPlaceSoundSource;
    Ref<OutlineBlockView> _outlineView;
};

}  // namespace vg
