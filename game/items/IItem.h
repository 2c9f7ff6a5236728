// What every item of the catalogue answers, and the item kinds that add their own stats or only mark.
// Items are read-only to the game; engine handles (icon, mesh, material) are names, templates are shared.
#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace vg {

class IItem {
public:
    virtual ~IItem() = default;
    // Unique within the catalogue, compared exactly; the empty string means no item.
    virtual const std::string& Id() const = 0;
    virtual const std::string& TranslationId() const = 0;
    virtual int MaxStack() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const TemplatePtr& HandTemplate() const = 0;
    virtual const std::string& Mesh() const = 0;
    virtual const std::string& Material() const = 0;
    virtual bool CanDrop() const = 0;
};

class IBlock : public virtual IItem {
public:
    // Hit points a block of this kind gets when placed or loaded.
    virtual int Health() const = 0;
    // Its Block component gives the block's size in cells.
    virtual const TemplatePtr& BlockTemplate() const = 0;
};

class IInteractableBlock : public virtual IBlock {
public:
    virtual bool TriggerCollider() const = 0;
    // Instantiated inside the placed block's collider.
    virtual const TemplatePtr& InteractableObject() const = 0;
};

class IPick : public virtual IItem {
public:
    virtual float DigDelay() const = 0;
    virtual int Damage() const = 0;
};

class IBotSpawn : public virtual IItem {
public:
    virtual const TemplatePtr& BotTemplate() const = 0;
};

// Markers: the kind alone carries the meaning.
class ISword : public virtual IItem {};
class IRangedWeapon : public virtual IItem {};
class IBullet : public virtual IItem {};
class IMetal : public virtual IItem {};

}  // namespace vg
