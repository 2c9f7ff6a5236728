// The concrete item assets, one per kind: blocks (plain and interactable), picks, bot spawners,
// swords, ranged weapons and their bullets, metals.
#pragma once

#include "game/items/Item.h"

namespace vg {

// Joins the stored fields of Item with the read-only interface of each item kind. Both sides
// inherit IItem virtually, so an object has a single IItem and the getters in Item answer for the
// kind's interface as well. Setters store values unchecked, and fields keep their zero, false or
// null defaults until set.
class BlockItem : public Item, public virtual IBlock {
public:
    int Health() const override { return _health; }
    // Refers to the member itself: valid while the item lives, and a later SetBlockTemplate shows
    // through it.
    const TemplatePtr& BlockTemplate() const override { return _blockTemplate; }
    // Faces next to a see-through block stay drawn (glass).
    bool Transparent() const { return _transparent; }

    void SetHealth(int health) { _health = health; }
    void SetBlockTemplate(TemplatePtr blockTemplate) { _blockTemplate = std::move(blockTemplate); }
    // Not part of IBlock, so code holding an IBlock must convert to BlockItem to read it.
    void SetTransparent(bool transparent) { _transparent = transparent; }

private:
    int _health = 0;
    TemplatePtr _blockTemplate;
    bool _transparent = false;
};

// Reaches IBlock by two paths that virtual inheritance merges, so Health and BlockTemplate from
// BlockItem serve IInteractableBlock too.
class InteractableBlockItem : public BlockItem, public virtual IInteractableBlock {
public:
    bool TriggerCollider() const override { return _triggerCollider; }
    const TemplatePtr& InteractableObject() const override { return _interactableObject; }

    void SetTriggerCollider(bool trigger) { _triggerCollider = trigger; }
    void SetInteractableObject(TemplatePtr object) { _interactableObject = std::move(object); }

private:
    bool _triggerCollider = false;
    TemplatePtr _interactableObject;
};

// Adds no data; the IMetal base is what ItemExtensions::Is<IMetal> detects.
class MetalItem : public Item, public virtual IMetal {};

class PickItem : public Item, public virtual IPick {
public:
    float DigDelay() const override { return _digDelay; }
    int Damage() const override { return _damage; }

    void SetDigDelay(float delay) { _digDelay = delay; }
    void SetDamage(int damage) { _damage = damage; }

private:
    float _digDelay = 0;
    int _damage = 0;
};

class BulletItem : public Item, public virtual IBullet {};

class RangedWeaponItem : public Item, public virtual IRangedWeapon {};

class SwordItem : public Item, public virtual ISword {};

class BotSpawnItem : public Item, public virtual IBotSpawn {
public:
    const TemplatePtr& BotTemplate() const override { return _botTemplate; }
    void SetBotTemplate(TemplatePtr botTemplate) { _botTemplate = std::move(botTemplate); }

private:
    TemplatePtr _botTemplate;
};

}  // namespace vg
