// The Sandbox interface's work each frame: no block outline while the pointer is over the
// interface, and the drop button only while the selected slot holds something to drop.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/frame/composition/IGameLoop.h"

namespace vg {

class BlockRotation;
class EventSystem;
class IInventory;
class ItemsList;
class OutlineBlockView;

class SandboxInterfaceRouter final : public IGameLoop {
public:
    // All borrowed for the scene's life; the outline, the drop button and the event system may be
    // missing. events: the pointer test of keyboard play; a touch screen has no pointer hovering
    // over it (the look area under every finger is interface), so touch play passes none.
    SandboxInterfaceRouter(OutlineBlockView* outlineBlockView, GameObject* dropButton,
                           const ItemsList& itemsList, const IInventory& inventory,
                           BlockRotation* blockRotation, const EventSystem* events);

    void Update(float deltaTime) override;

private:
    Ref<OutlineBlockView> _outlineBlockView;
    Ref<GameObject> _dropButton;
    const ItemsList& _itemsList;
    const IInventory& _inventory;
    Ref<BlockRotation> _blockRotation;
    const EventSystem* _events;
};

}  // namespace vg
