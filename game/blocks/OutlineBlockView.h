// The placement preview: a box shown at the cell where the next block would go, hidden where it can't.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/blocks/BlockGrid.h"

namespace vg {

class OutlineBlockView : public Behaviour {
public:
    // The box is this component's own object unless another one is given (its pivot is a corner).
    explicit OutlineBlockView(GameObject* box = nullptr) : _box(box) {}

    void Awake() override;

    // The grid is borrowed for the scene's life.
    void Init(const BlockGrid* grid) { _grid = grid; }
    // Shows the box at the floored cell, scaled to size, when a block of that size fits there.
    bool TryRender(Vector3 position, Vector3Int size);
    // As TryRender, and the cell must touch an existing block.
    bool TryRenderNear(Vector3 position, Vector3Int size);
    void Disable();

    // Set while the pointer is over the interface; the router reads it, the box is left alone.
    void DisableOnUI() { _disabledOnUI = true; }
    void EnableOnUI() { _disabledOnUI = false; }
    bool DisabledOnUI() const { return _disabledOnUI; }

    GameObject& Box() const { return _box ? *_box.Get() : gameObject(); }

private:
    bool Show(Vector3Int cell, Vector3Int size);

    Ref<GameObject> _box;
    const BlockGrid* _grid = nullptr;
    bool _disabledOnUI = false;
};

}  // namespace vg
