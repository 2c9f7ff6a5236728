// The hand models of the game's weapons, each carrying its weapon with its stats: the stone and
// diamond swords and the crossbow with its bolt. Registered over the plain held models the item
// templates start with.
#pragma once

#include "engine/scene/Template.h"

namespace vg {

class ItemTemplates;

struct WeaponStats {
    static constexpr int StoneSwordDamage = 25;
    static constexpr int DiamondSwordDamage = 40;
    static constexpr float SwordRadius = 1.2f;
    static constexpr float SwordPush = 3;
    static constexpr float SwordDelay = 0.5f;
    static constexpr float CrossbowLaunchSpeed = 30;
    static constexpr int BoltDamage = 35;
};

// Names "sword/stone", "sword/diamond" and "crossbow", as the catalogue's hand templates.
void RegisterWeaponTemplates(ItemTemplates& templates);

// The flying bolt: a small body under gravity carrying a Bullet.
TemplatePtr MakeBoltTemplate();

}  // namespace vg
