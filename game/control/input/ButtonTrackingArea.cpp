/*
 * Hands out a waiting click once, clearing it before answering true.
 */
#include "game/control/input/ButtonTrackingArea.h"

namespace vg {

bool ButtonTrackingArea::ConsumeClick() {
    if (!_clicked)
        return false;
    DisableClick();
    return true;
}

}  // namespace vg
