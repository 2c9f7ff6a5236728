#include "game/blocks/dynamite/DynamiteRoot.h"

#include "engine/core/Errors.h"

namespace vg {

void DynamiteRoot::Setup(DynamiteContainer& dynamiteContainer, BlocksCommunication& blocksCommunication) {
    _dynamiteContainer = Ref<DynamiteContainer>(&dynamiteContainer);
    _blocksCommunication = &blocksCommunication;
}

void DynamiteRoot::Compose() {
    DynamiteContainer* container = _dynamiteContainer.Get();
    if (!container || !_blocksCommunication)
        throw NullReferenceException("DynamiteRoot needs its container and the blocks communication");
    container->Initialize(*_blocksCommunication);
}

}  // namespace vg
