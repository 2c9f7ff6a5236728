// The BedWars block router: placing uses one item of the selected stack, a pick takes its damage
// from the block per blow, and a broken block's item drops into the world.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/blocks/BlockPlacement.h"
#include "game/blocks/IBlockRouter.h"

namespace vg {

class IBlockAnimation;
class IDroppedItemCommunication;
class IInput;
class IInventoryView;
class ISoundSource;

class BlockInputRouter final : public IBlockRouter {
public:
    static constexpr float PlaceBlockSearchDistance = BlockPlacement::PlaceBlockSearchDistance;
    static constexpr int RemoveBlockCount = 1;

    struct Parts {
        IInput* input = nullptr;
        IInventoryView* inventoryView = nullptr;
        IBlockAnimation* blockAnimation = nullptr;
        IDroppedItemCommunication* droppedItemsCommunication = nullptr;
        ISoundSource* placeBlockSoundSource = nullptr;
        // Idle while the pointer is over the interface (desktop).
        bool needDisableOnUi = false;
        // May be missing: shown while the selected item can be thrown out.
        GameObject* dropButton = nullptr;
    };
    // All borrowed for the scene's life.
    BlockInputRouter(const Parts& parts, const BlockPlacement::Parts& placement);

    void Update(float deltaTime) override;
    void SetActive(bool value) { _enabled = value; }
    bool Active() const { return _enabled; }

private:
    bool PointerOverInterface() const;
    void ShowDropButton();
    void DropItem(Vector3 position, const std::string& id);

    Parts _parts;
    BlockPlacement::Parts _placementParts;
    BlockPlacement _placement;
    Ref<GameObject> _dropButton;
    bool _enabled = true;
};

}  // namespace vg
