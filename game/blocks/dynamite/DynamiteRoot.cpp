/*
 * Passes the block world from the blocks root to the dynamite container: Setup only stores the two
 * references, and Compose resolves and connects them.
 */
#include "game/blocks/dynamite/DynamiteRoot.h"

#include "engine/core/Errors.h"

namespace vg {

void DynamiteRoot::Setup(DynamiteContainer& dynamiteContainer, BlocksRoot& blocksRoot) {
    _dynamiteContainer = Ref<DynamiteContainer>(&dynamiteContainer);
    _blocksRoot = Ref<BlocksRoot>(&blocksRoot);
}

void DynamiteRoot::Compose() {
    DynamiteContainer* container = _dynamiteContainer.Get();
    BlocksRoot* blocksRoot = _blocksRoot.Get();
    _blocksCommunication = blocksRoot ? blocksRoot->GetBlocksCommunication() : nullptr;
    // Without this check a missing block world would go unnoticed, as the container then just
    // skips block damage.
    if (!container || !_blocksCommunication)
        throw NullReferenceException("DynamiteRoot needs its container and the blocks communication");
    container->Initialize(*_blocksCommunication);
}

}  // namespace vg
