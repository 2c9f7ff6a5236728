/*
 * Connects the Sandbox interface to the rest of the scene in three steps. Setup keeps the scene
 * objects, Initialize supplies the items, the inventory and the mobile flag, and Compose uses both
 * to ready the clear action, place the saved build and create the router. Compose throws when
 * Initialize has not run or the blocks communication can't be had.
 */
#include "game/sandbox/SandboxInterfaceRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlocksRoot.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/sandbox/BlockRotation.h"
#include "game/sandbox/GridClear.h"
#include "game/sandbox/GridUserData.h"
#include "game/sandbox/SandboxInterfaceRouter.h"

namespace vg {

void SandboxInterfaceRoot::Setup(Parts parts) {
    _parts = std::move(parts);
    _blocksRoot = Ref<BlocksRoot>(_parts.blocksRoot);
    _gridClear = Ref<GridClear>(_parts.gridClear);
    _gridUserData = Ref<GridUserData>(_parts.gridUserData);
    _outlineBlockView = Ref<OutlineBlockView>(_parts.outlineBlockView);
    _dropButton = Ref<GameObject>(_parts.dropButton);
    _blockRotation = Ref<BlockRotation>(_parts.blockRotation);
    // Setup may run again, and hints of the earlier parts must not be switched along with the new
    // ones.
    _hints.clear();
    for (GameObject* hint : {_parts.itemPanelButtonText, _parts.openInventoryButtonText})
        _hints.emplace_back(hint);
    for (GameObject* number : _parts.inventorySlotNumbers)
        _hints.emplace_back(number);
}

void SandboxInterfaceRoot::Initialize(const ItemsList& itemsList, const IInventory& inventory, bool mobile) {
    _itemsList = &itemsList;
    _inventory = &inventory;
    _mobile = mobile;
}

void SandboxInterfaceRoot::Compose() {
    if (!_itemsList || !_inventory)
        throw InvalidOperationException("Need initialize");
    BlocksRoot* blocksRoot = _blocksRoot.Get();
    BlocksCommunication* blocks = blocksRoot ? blocksRoot->GetBlocksCommunication() : nullptr;
    if (!blocks)
        throw NullReferenceException("SandboxInterfaceRoot needs the scene's blocks communication");
    if (GridClear* clear = _gridClear.Get())
        clear->Initialize(blocks);
    if (GridUserData* data = _gridUserData.Get()) {
        // Load throws without these pointers, so Initialize has to come first.
        data->Initialize(blocks, _itemsList);
        data->Load();
    }
    for (const Ref<GameObject>& hint : _hints)
        if (GameObject* object = hint.Get())
            object->SetActive(!_mobile);
    // Passing no event system on mobile turns off the router's pointer test; the rest of its work
    // goes on unchanged.
    _gameLoop = std::make_unique<SandboxInterfaceRouter>(_outlineBlockView.Get(), _dropButton.Get(),
                                                         *_itemsList, *_inventory, _blockRotation.Get(),
                                                         _mobile ? nullptr : scene().Context().eventSystem);
}

}  // namespace vg
