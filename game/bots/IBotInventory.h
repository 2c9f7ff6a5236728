// What a bot can take into its hand; its supply never runs out.
#pragma once

namespace vg {

class IBotInventory {
public:
    virtual ~IBotInventory() = default;
    virtual void EquipWeapon() = 0;
    virtual void EquipBlock() = 0;
    virtual void EquipPickaxe() = 0;
    virtual void Unequip() = 0;
};

}  // namespace vg
