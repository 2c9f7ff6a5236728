#include "game/frame/components/SlicedFilledImage.h"

namespace vg {

void SlicedFilledImage::Populate(UiQuadSink& sink, const Rect& rect) const {
    bool horizontal = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left;
    // Filling to the right grows from the left edge, and so on.
    bool fromStart = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Up;
    Rect filled = FillRect(rect, horizontal ? FillMethod::Horizontal : FillMethod::Vertical,
                           fromStart ? FillOrigin::Start : FillOrigin::End, FillAmount());
    PopulateSliced(sink, rect, filled);
}

}  // namespace vg
