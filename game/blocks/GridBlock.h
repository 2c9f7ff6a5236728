// One placed block: its kind, health, size and the cells it covers. A block over several cells is
// one record shared by all of them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace vg {

class GridBlock {
public:
    GridBlock(std::string itemId, int maxHealth, Vector3Int size, Ref<GameObject> block,
              std::vector<Vector3Int> occupiedPositions, TemplatePtr interactableObject, bool triggerCollider,
              bool setupBlock);

    // Empty for an invisible placeholder cell.
    const std::string& ItemId() const { return _itemId; }
    int MaxHealth() const { return _maxHealth; }
    Vector3Int Size() const { return _size; }
    std::span<const Vector3Int> OccupiedPositions() const {
        return {_moreCells ? _moreCells.get() : &_cell, _cellCount};
    }
    const TemplatePtr& InteractableObject() const { return _interactableObject; }
    bool TriggerCollider() const { return _triggerCollider; }
    int CurrentHealth() const { return _currentHealth; }
    bool SetupBlock() const { return _setupBlock; }
    bool Broken() const { return _currentHealth <= 0; }
    // The block's own scene object (scene blocks only); missing once destroyed.
    GameObject* BlockObject() const { return _block.Get(); }

    // Negative damage throws ArgumentOutOfRangeException ("value cant be less 0!") and changes
    // nothing. Health is not clamped at 0; a broken block's own scene object is destroyed.
    void ApplyDamage(int value);

private:
    Ref<GameObject> _block;
    std::string _itemId;
    int _maxHealth;
    Vector3Int _size;
    // A one-cell block, nearly every block of a world, keeps its cell here; larger ones on the heap.
    Vector3Int _cell;
    uint32_t _cellCount;
    std::unique_ptr<Vector3Int[]> _moreCells;
    TemplatePtr _interactableObject;
    bool _triggerCollider;
    int _currentHealth;
    bool _setupBlock;
};

}  // namespace vg
