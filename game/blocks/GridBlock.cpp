/*
 * Keeps the state of one placed block and applies damage to it. The constructor chooses the
 * storage: a lone cell stays in the record, while several cells, a scene object or an interactable
 * need the heap part.
 */
#include "game/blocks/GridBlock.h"

#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"

namespace vg {

GridBlock::GridBlock(const std::string& itemId, int maxHealth, Vector3Int size, Ref<GameObject> block,
                     std::span<const Vector3Int> occupiedPositions, TemplatePtr interactableObject,
                     bool triggerCollider, bool setupBlock)
    : _itemId(&itemId),
      _size(size),
      _cellCount(static_cast<uint32_t>(occupiedPositions.size())),
      _maxHealth(maxHealth),
      _currentHealth(maxHealth),
      _triggerCollider(triggerCollider),
      _setupBlock(setupBlock) {
    if (block || interactableObject || _cellCount > 1) {
        _rare = std::make_unique<Rare>();
        _rare->block = std::move(block);
        _rare->interactableObject = std::move(interactableObject);
        if (_cellCount > 1)
            _rare->moreCells.assign(occupiedPositions.begin(), occupiedPositions.end());
    }
    // With no cells _cell goes unread, since OccupiedPositions then returns an empty span.
    if (_cellCount == 1)
        _cell = occupiedPositions.front();
}

const TemplatePtr& GridBlock::InteractableObject() const {
    // A reference is returned, so blocks without the heap part share this one empty pointer.
    static const TemplatePtr none;
    return _rare ? _rare->interactableObject : none;
}

void GridBlock::ApplyDamage(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("value", "value cant be less 0!");
    _currentHealth = HealthAfter(_currentHealth, value);
    if (_currentHealth <= 0) {
        // Further blows to a broken block find no object here once it is gone.
        if (GameObject* go = BlockObject())
            go->scene().Destroy(go);
    }
}

int GridBlock::HealthAfter(int health, int value) {
    // Health may go below 0; it stops at the smallest int rather than wrapping round to full health.
    int64_t left = int64_t{health} - value;
    // From -2147483640 a blow of 10 gives -2147483650, which is stored as -2147483648.
    return left < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(left);
}

}  // namespace vg
