#include "game/blocks/GridBlock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"

namespace vg {

GridBlock::GridBlock(std::string itemId, int maxHealth, Vector3Int size, Ref<GameObject> block,
                     std::vector<Vector3Int> occupiedPositions, TemplatePtr interactableObject,
                     bool triggerCollider, bool setupBlock)
    : _block(std::move(block)),
      _itemId(std::move(itemId)),
      _maxHealth(maxHealth),
      _size(size),
      _cellCount(static_cast<uint32_t>(occupiedPositions.size())),
      _interactableObject(std::move(interactableObject)),
      _triggerCollider(triggerCollider),
      _currentHealth(maxHealth),
      _setupBlock(setupBlock) {
    if (_cellCount == 1) {
        _cell = occupiedPositions.front();
    } else if (_cellCount > 1) {
        _moreCells = std::make_unique<Vector3Int[]>(_cellCount);
        std::copy(occupiedPositions.begin(), occupiedPositions.end(), _moreCells.get());
    }
}

void GridBlock::ApplyDamage(int value) {
    if (value < 0)
        throw ArgumentOutOfRangeException("value", "value cant be less 0!");
    // Health may go below 0; it stops at the smallest int rather than wrapping round to full health.
    int64_t health = int64_t{_currentHealth} - value;
    _currentHealth =
        health < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(health);
    if (_currentHealth <= 0) {
        if (GameObject* go = _block.Get())
            go->scene().Destroy(go);
    }
}

}  // namespace vg
