// The OnlyUp settings: a button (or Esc) opens a panel that pauses the game, with the camera
// sensitivity, the sound switch, close buttons and the way back to the menu.
#pragma once

#include "game/courses/PausePanel.h"

namespace vg {

class OnlyUpInterface final : public PausePanel {};

}  // namespace vg
