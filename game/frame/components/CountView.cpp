/*
 * Writes the label; Initialize must come first, as it sets the maximum without redrawing.
 */
#include "game/frame/components/CountView.h"

#include "engine/core/Format.h"

namespace vg {

void CountView::SetCount(int value) {
    _count = value;
    if (!_countText)
        return;
    // With a maximum of 5, 4 is regular and 5 is already at the limit.
    _countText->SetColor(value < _maxCount ? _regularColor : _limitColor);
    _countText->SetText(Format("{0}/{1}", _count, _maxCount));
}

void CountView::SetActive(bool active) {
    if (_container)
        _container->SetActive(active);
}

}  // namespace vg
