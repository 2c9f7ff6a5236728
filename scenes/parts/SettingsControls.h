// The two controls every settings panel of the game shows: the look-sensitivity slider and the
// sound switch, drawn alike wherever they appear.
#pragma once

#include <string>

#include "engine/core/Vector.h"

namespace vg {

class GameObject;
class Slider;
class Toggle;

namespace scenes {

// Centred on `position` in `parent`, `width` wide, with its range of sensitivities.
Slider* CreateSensitivitySlider(GameObject& parent, const std::string& name, Vector2 position, float width);
// A square switch with a check mark, centred on `position`.
Toggle* CreateSoundToggle(GameObject& parent, const std::string& name, Vector2 position);

}  // namespace scenes
}  // namespace vg
