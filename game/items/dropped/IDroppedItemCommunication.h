// Throwing items into the world: from the player, or from a point in a direction.
#pragma once

#include "engine/core/Vector.h"

namespace vg {

class IItem;

class IDroppedItemCommunication {
public:
    virtual ~IDroppedItemCommunication() = default;
    virtual void DropFromUser(const IItem& item) = 0;
    virtual void DropFromPosition(const IItem& item, Vector3 position, Vector3 direction) = 0;
};

}  // namespace vg
