// The stored form of an item: the eight common fields with setters for the loader; the game only reads.
#pragma once

#include <string>

#include "game/items/IItem.h"

namespace vg {

class Item : public virtual IItem {
public:
    ~Item() override = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const std::string& Id() const override { return _id; }
    const std::string& TranslationId() const override { return _translationId; }
    int MaxStack() const override { return _maxStack; }
    const std::string& Icon() const override { return _icon; }
    const TemplatePtr& HandTemplate() const override { return _handTemplate; }
    const std::string& Mesh() const override { return _mesh; }
    const std::string& Material() const override { return _material; }
    bool CanDrop() const override { return _canDrop; }

    void SetId(std::string id) { _id = std::move(id); }
    void SetTranslationId(std::string id) { _translationId = std::move(id); }
    void SetMaxStack(int maxStack) { _maxStack = maxStack; }
    void SetIcon(std::string icon) { _icon = std::move(icon); }
    void SetHandTemplate(TemplatePtr hand) { _handTemplate = std::move(hand); }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }
    void SetMaterial(std::string material) { _material = std::move(material); }
    void SetCanDrop(bool canDrop) { _canDrop = canDrop; }

protected:
    // Only the concrete kinds are made.
    Item() = default;

private:
    std::string _id;
    std::string _translationId;
    int _maxStack = 0;
    std::string _icon;
    TemplatePtr _handTemplate;
    std::string _mesh;
    std::string _material;
    bool _canDrop = true;  // a new asset may be dropped until the designer says otherwise
};

}  // namespace vg
