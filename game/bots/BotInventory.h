// The bot's unlimited supply: four catalogue items it puts into its hand on demand.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/bots/IBotInventory.h"

namespace vg {

class Hand;
class IItem;

class BotInventory final : public Behaviour, public IBotInventory {
public:
    struct Items {
        const IItem* nullableItem = nullptr;
        const IItem* sword = nullptr;
        const IItem* block = nullptr;
        const IItem* pickaxe = nullptr;
    };
    // Scene data; the items are catalogue items, which outlive the scene. Every one must be given.
    void Setup(Hand& hand, Items items);

    void EquipWeapon() override { Equip(_items.sword); }
    void EquipBlock() override { Equip(_items.block); }
    void EquipPickaxe() override { Equip(_items.pickaxe); }
    void Unequip() override { Equip(_items.nullableItem); }

private:
    void Equip(const IItem* item);
    Ref<Hand> _hand;
    Items _items;
};

}  // namespace vg
