/*
 * Turns a requested point and size into a shown or hidden preview box. Both render calls floor the
 * point to a cell and ask the grid, then end in Show or in Disable, so a refusal hides the box
 * left by an earlier success. Init must supply the grid first, or they throw.
 */
#include "game/blocks/OutlineBlockView.h"

#include "engine/core/Errors.h"
#include "game/blocks/GridExtensions.h"

namespace vg {

void OutlineBlockView::Awake() {
    Disable();
}

bool OutlineBlockView::TryRender(Vector3 position, Vector3Int size) {
    if (!_grid)
        throw InvalidOperationException("Need initialize");
    Vector3Int cell = GridExtensions::FloorToCell(position);
    if (_grid->CanAdd(cell, size, false))
        return Show(cell, size);
    Disable();
    return false;
}

bool OutlineBlockView::TryRenderNear(Vector3 position, Vector3Int size) {
    if (!_grid)
        throw InvalidOperationException("Need initialize");
    Vector3Int cell = GridExtensions::FloorToCell(position);
    if (_grid->CanAdd(cell, size, false) && _grid->HasBlocksNearby(cell))
        return Show(cell, size);
    Disable();
    return false;
}

bool OutlineBlockView::Show(Vector3Int cell, Vector3Int size) {
    GameObject& box = Box();
    // Negative components mirror the box, as a turned block extends the other way.
    box.transform().SetLocalScale(size.ToVector3());
    // The cell's integer corner is used without a half-cell offset, because the box's pivot is a
    // corner.
    box.transform().SetPosition(cell.ToVector3());
    box.SetActive(true);
    return true;
}

void OutlineBlockView::Disable() {
    Box().SetActive(false);
}

}  // namespace vg
