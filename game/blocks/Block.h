// The component that gives a block template or a scene block its kind and its size in cells; on a
// grid collider it only marks the collider as a block.
#pragma once

#include <ostream>
#include <string>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/items/IItem.h"

namespace vg {

class Block : public Component {
public:
    explicit Block(Vector3Int size = Vector3Int::One(), const IBlock* item = nullptr)
        : _size(size), _item(item) {}

    // The size turned by the object's world rotation, each axis rounded (halves to even):
    // (2, 1, 1) turned 90 degrees about up gives (1, 1, -2).
    Vector3Int Size() const;
    // The size before rotation.
    Vector3Int LocalSize() const { return _size; }
    void SetSize(Vector3Int size) { _size = size; }

    // Borrowed from the catalogue, which outlives every scene.
    const IBlock* Item() const { return _item; }
    void SetItem(const IBlock* item) { _item = item; }
    // Empty for a placeholder without an item.
    const std::string& ItemId() const;

    // "<object name> (Block)", as logs show a component.
    std::string ToString() const;

private:
    Vector3Int _size;
    const IBlock* _item;
};

std::ostream& operator<<(std::ostream& out, const Block& block);

// A template of one object named after the block, carrying a Block of the given size and item.
TemplatePtr MakeBlockTemplate(std::string name, const IBlock* item, Vector3Int size);

}  // namespace vg
