/*
 * Treats one kind of item in the inventory as ammunition. Remove does not check the stock itself,
 * as Gun asks Has first, and it redraws the view after the removal.
 */
#include "game/combat/weapons/Magazine.h"

#include "game/items/ItemKinds.h"
#include "game/items/inventory/IInventory.h"

namespace vg {

Magazine::Magazine(const BulletItem& bullet, IInventory& inventory, IInventoryView& inventoryView)
    : _inventory(inventory), _inventoryView(inventoryView), _bulletInventoryItem(bullet.Id(), 0, "") {}

bool Magazine::Has() const {
    return _inventory.HasItemsWith(_bulletInventoryItem.Id, ShotCount);
}

void Magazine::Remove() {
    _inventory.Remove(_bulletInventoryItem, ShotCount);
    _inventory.Visualize(_inventoryView);
}

}  // namespace vg
