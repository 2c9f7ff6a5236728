// A gun's ammunition taken from the player's inventory, one bullet item per shot; the hotbar is
// redrawn after each shot so the count stays true.
#pragma once

#include "game/combat/weapons/IMagazine.h"
#include "game/items/inventory/InventoryItem.h"

namespace vg {

class BulletItem;
class IInventory;
class IInventoryView;

class Magazine final : public IMagazine {
public:
    static constexpr int ShotCount = 1;

    Magazine(const BulletItem& bullet, IInventory& inventory, IInventoryView& inventoryView);

    bool Has() const override;
    void Remove() override;

private:
    IInventory& _inventory;
    IInventoryView& _inventoryView;
    InventoryItem _bulletInventoryItem;
};

}  // namespace vg
