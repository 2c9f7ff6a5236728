// Marks a box of cells (the player's own body) that placing must avoid; its position and Size give the cells.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class LockForPlaceBlocks : public Component {
public:
    explicit LockForPlaceBlocks(Vector3Int size = Vector3Int::One()) : _size(size) {}
    Vector3Int Size() const { return _size; }
    void SetSize(Vector3Int size) { _size = size; }

private:
    Vector3Int _size;
};

}  // namespace vg
