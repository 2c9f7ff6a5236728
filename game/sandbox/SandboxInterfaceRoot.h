// The Sandbox interface's composition root: places the saved build before the first frame, readies
// the clear action, shows the keyboard hints only in keyboard play, and drives the interface router.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BlockRotation;
class BlocksRoot;
class GridClear;
class GridUserData;
class IInventory;
class ItemsList;
class OutlineBlockView;

class SandboxInterfaceRoot final : public LoopingCompositeRoot {
public:
    struct Parts {
        // Composed before this root; its blocks communication is read in Compose.
        BlocksRoot* blocksRoot = nullptr;
        GridClear* gridClear = nullptr;
        GridUserData* gridUserData = nullptr;
        GameObject* itemPanelButtonText = nullptr;
        GameObject* openInventoryButtonText = nullptr;
        std::vector<GameObject*> inventorySlotNumbers;
        OutlineBlockView* outlineBlockView = nullptr;
        GameObject* dropButton = nullptr;
        BlockRotation* blockRotation = nullptr;
    };
    // Scene data.
    void Setup(Parts parts);
    // Called by the mode root before this root is composed; both borrowed for the scene's life.
    void Initialize(const ItemsList& itemsList, const IInventory& inventory, bool mobile);
    void Compose() override;

    bool Mobile() const { return _mobile; }

private:
    Parts _parts;
    Ref<BlocksRoot> _blocksRoot;
    Ref<GridClear> _gridClear;
    Ref<GridUserData> _gridUserData;
    Ref<OutlineBlockView> _outlineBlockView;
    Ref<GameObject> _dropButton;
    Ref<BlockRotation> _blockRotation;
    std::vector<Ref<GameObject>> _hints;
    const ItemsList* _itemsList = nullptr;
    const IInventory* _inventory = nullptr;
    bool _mobile = false;
};

}  // namespace vg
