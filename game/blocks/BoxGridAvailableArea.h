// The placing area as a box around its scene object; the box is fixed the first time it is asked.
#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/blocks/IGridAvailableArea.h"

namespace vg {

class BoxGridAvailableArea : public Component, public IGridAvailableArea {
public:
    explicit BoxGridAvailableArea(Vector3Int availableArea = {}) : _availableArea(availableArea) {}

    Vector3Int AvailableArea() const { return _availableArea; }
    void SetAvailableArea(Vector3Int area) { _availableArea = area; }

    // Inclusive on every axis, compared as floats.
    bool Has(Vector3Int position) const override;

private:
    Vector3Int _availableArea;
    mutable Vector3 _min, _max;
    mutable bool _calculated = false;
};

}  // namespace vg
