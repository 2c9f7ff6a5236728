// An interface image drawn nine-sliced and cut to its fill amount along a direction, borders
// intact (the loading bar, health bars).
#pragma once

#include "engine/ui/Image.h"

namespace vg {

class SlicedFilledImage final : public Image {
public:
    enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    FillDirection Direction() const { return _fillDirection; }
    void SetFillDirection(FillDirection direction) { Assign(_fillDirection, direction); }

    void Populate(UiQuadSink& sink, const Rect& rect) const override;

private:
    FillDirection _fillDirection = FillDirection::Right;
};

}  // namespace vg
