/*
 * Tests whether a cell lies in a box centred on the object, using bounds cached by the first call.
 */
#include "game/blocks/BoxGridAvailableArea.h"

#include "engine/scene/GameObject.h"

namespace vg {

bool BoxGridAvailableArea::Has(Vector3Int position) const {
    if (!_calculated) {
        Vector3 centre = transform().Position();
        // Size 4 around 0 spans -2 to 2, admitting five cells.
        Vector3 half = _availableArea.ToVector3() * 0.5f;
        _min = centre - half;
        _max = centre + half;
        _calculated = true;
    }
    Vector3 p = position.ToVector3();
    return _min.x <= p.x && p.x <= _max.x && _min.y <= p.y && p.y <= _max.y && _min.z <= p.z && p.z <= _max.z;
}

}  // namespace vg
