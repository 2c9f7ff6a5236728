// The player's intentions as the routers read them, whatever device they come from. Commands that
// report a click consume it on touch: a second read in the same frame answers false.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IInput {
public:
    virtual ~IInput() = default;
    // A hotbar slot was chosen this frame; index is the 0-based slot.
    virtual bool InventoryItemSelected(int& index) = 0;
    // direction is this frame's look delta; the result says whether the look control is engaged.
    virtual bool RotateDirection(Vector2& direction) = 0;
    virtual bool InteractiveShop() = 0;
    virtual bool CloseInventory() = 0;
    virtual bool OpenInventory() = 0;
    // The break control is held.
    virtual bool RemoveBlock() = 0;
    // A place-or-use click happened.
    virtual bool PlaceBlock() = 0;
    virtual bool DropItem() = 0;
    // Sprinting is wanted (a level, not an event).
    virtual bool Sprint() = 0;
    virtual bool Attack() = 0;
    // The jump control is held.
    virtual bool Jump() = 0;
    // Aiming zoom is wanted (a level).
    virtual bool Zoom() = 0;
    // Signed change of camera distance for this frame: -step, 0 or +step.
    virtual float ChangeCameraDistance() = 0;
    // Movement stick: x strafes (right positive), y goes forward.
    virtual Vector2 MoveDirection() = 0;
};

}  // namespace vg
