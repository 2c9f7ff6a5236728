// An input whose commands read what the test set: every command false and every axis zero until
// a test says otherwise.
#pragma once

#include "game/control/input/IInput.h"

namespace vg::test {

struct FakeInput : IInput {
    Vector2 stick{0, 0}, look{0, 0};
    bool lookEngaged = false, jump = false, sprint = false, zoom = false, attack = false;
    bool removeBlock = false, placeBlock = false, dropItem = false;
    bool openInventory = false, closeInventory = false, interactiveShop = false;
    int selectedSlot = -1;  // -1: no slot chosen this frame
    float distance = 0;

    bool InventoryItemSelected(int& index) override {
        index = selectedSlot;
        return selectedSlot >= 0;
    }
    bool RotateDirection(Vector2& direction) override {
        direction = look;
        return lookEngaged;
    }
    bool InteractiveShop() override { return interactiveShop; }
    bool CloseInventory() override { return closeInventory; }
    bool OpenInventory() override { return openInventory; }
    bool RemoveBlock() override { return removeBlock; }
    bool PlaceBlock() override { return placeBlock; }
    bool DropItem() override { return dropItem; }
    bool Sprint() override { return sprint; }
    bool Attack() override { return attack; }
    bool Jump() override { return jump; }
    bool Zoom() override { return zoom; }
    float ChangeCameraDistance() override { return distance; }
    Vector2 MoveDirection() override { return stick; }
};

}  // namespace vg::test
