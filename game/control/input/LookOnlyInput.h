// The hub's reduced command sources: only look rotation; every other command reports nothing.
#pragma once

#include "game/control/input/IInput.h"

namespace vg {

// RotateDirection is left unimplemented, so the class stays abstract and a derived class has to
// supply the look.
class LookOnlyInput : public IInput {
public:
    bool InventoryItemSelected(int& index) override {
        // Slots count from 0, so -1 cannot be taken for a chosen slot by a caller that reads the
        // index despite the false result.
        index = -1;
        return false;
    }
    bool InteractiveShop() override { return false; }
    bool CloseInventory() override { return false; }
    bool OpenInventory() override { return false; }
    bool RemoveBlock() override { return false; }
    bool PlaceBlock() override { return false; }
    bool DropItem() override { return false; }
    bool Sprint() override { return false; }
    bool Attack() override { return false; }
    bool Jump() override { return false; }
    bool Zoom() override { return false; }
    float ChangeCameraDistance() override { return 0; }
    Vector2 MoveDirection() override { return {0, 0}; }
};

}  // namespace vg
