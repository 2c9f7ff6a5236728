// The colour of each mode, shared by its portal, its start card and its loading background, in the
// order BedWars, Sandbox, OnlyUp, Obby.
#pragma once

#include "engine/core/Color.h"

namespace vg::scenes {

inline const Color ModeColors[] = {Color::FromRgb(210, 56, 56), Color::FromRgb(78, 176, 64),
                                   Color::FromRgb(146, 92, 220), Color::FromRgb(240, 150, 36)};

}  // namespace vg::scenes
