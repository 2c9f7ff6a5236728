/*
 * Turns a block's size with its object, names the block for logs, and builds templates whose
 * objects carry a Block.
 */
#include "game/blocks/Block.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

Vector3Int Block::Size() const {
    Vector3 turned = transform().Rotation() * _size.ToVector3();
    return Vector3Int::RoundToInt(turned);
}

const std::string& Block::ItemId() const {
    // Static, so the reference returned for a block without an item stays valid after the call.
    static const std::string none;
    return _item ? _item->Id() : none;
}

std::string Block::ToString() const {
    return gameObject().Name() + " (Block)";
}

std::ostream& operator<<(std::ostream& out, const Block& block) {
    return out << block.ToString();
}

TemplatePtr MakeBlockTemplate(std::string name, const IBlock* item, Vector3Int size) {
    // Copied before name is moved into the template; an item's id takes precedence as the object's
    // name.
    std::string objectName = item ? item->Id() : name;
    return std::make_shared<const Template>(std::move(name), [item, size, objectName](Scene& scene) {
        GameObject* go = scene.CreateGameObject(objectName);
        go->AddComponent<Block>(size, item);
        return go;
    });
}

}  // namespace vg
