// The clear-all action behind the Sandbox's confirmation dialog: every block the player placed goes,
// the scene's own stay (a Sandbox whose scene blocks can be dug would otherwise lose its floor
// under the player). The stored build is kept until the next save.
#pragma once

#include "engine/scene/Component.h"
#include "game/blocks/BlocksCommunication.h"

namespace vg {

class GridClear : public Component {
public:
    // Borrowed for the scene's life.
    void Initialize(BlocksCommunication* blocksCommunication) { _blocksCommunication = blocksCommunication; }
    // Does nothing before Initialize.
    void ClearGrid() {
        if (_blocksCommunication)
            _blocksCommunication->ClearPlayerBlocks();
    }

private:
    BlocksCommunication* _blocksCommunication = nullptr;
};

}  // namespace vg
