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
    // The id is borrowed and must outlive the record (the grid keeps one copy of each kind's id).
    GridBlock(const std::string& itemId, int maxHealth, Vector3Int size, Ref<GameObject> block,
              std::span<const Vector3Int> occupiedPositions, TemplatePtr interactableObject,
              bool triggerCollider, bool setupBlock);
    GridBlock(std::string&&, int, Vector3Int, Ref<GameObject>, std::span<const Vector3Int>, TemplatePtr, bool,
              bool) = delete;
    GridBlock(const GridBlock&) = delete;
    GridBlock& operator=(const GridBlock&) = delete;

    // Empty for an invisible placeholder cell.
    const std::string& ItemId() const { return *_itemId; }
    int MaxHealth() const { return _maxHealth; }
    Vector3Int Size() const { return _size; }
    std::span<const Vector3Int> OccupiedPositions() const {
        if (_cellCount > 1)
            return {_rare->moreCells.data(), _cellCount};
        return {&_cell, _cellCount};
    }
    const TemplatePtr& InteractableObject() const;
    bool TriggerCollider() const { return _triggerCollider; }
    int CurrentHealth() const { return _currentHealth; }
    bool SetupBlock() const { return _setupBlock; }
    bool Broken() const { return _currentHealth <= 0; }
    // The block's own scene object (scene blocks only); missing once destroyed.
    GameObject* BlockObject() const { return _rare ? _rare->block.Get() : nullptr; }

    // Negative damage throws ArgumentOutOfRangeException ("value cant be less 0!") and changes
    // nothing. Health is not clamped at 0; a broken block's own scene object is destroyed.
    void ApplyDamage(int value);
    // The health a blow of `value` (not negative) leaves.
    static int HealthAfter(int health, int value);

private:
    // What few blocks have: a scene object of their own, an interactable, more than one cell. The
    // common block, one plain cell of a kind, is the small fields below and nothing on the heap.
    struct Rare {
        Ref<GameObject> block;
        TemplatePtr interactableObject;
        std::vector<Vector3Int> moreCells;
    };

    const std::string* _itemId;
    std::unique_ptr<Rare> _rare;
    Vector3Int _size;
    Vector3Int _cell;
    uint32_t _cellCount;
    int _maxHealth;
    int _currentHealth;
    bool _triggerCollider;
    bool _setupBlock;
};

}  // namespace vg
