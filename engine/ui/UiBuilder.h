// Shorthands for scene builders and tests that put interface trees together: a canvas, a rect
// under a parent, an image, a label, a button with its label.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"

namespace vg {

class Scene;
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;

namespace ui {

// The layer interface objects are put on ("UI").
inline constexpr int Layer = 5;

// A screen-space canvas laid out at the reference resolution and scaled to the window.
Canvas* CreateCanvas(Scene& scene, const std::string& name, Vector2 referenceResolution = {1280, 720},
                     float matchWidthOrHeight = 0.5f);
// A world-space canvas of size canvas units; scale its transform to world units.
Canvas* CreateWorldCanvas(Scene& scene, const std::string& name, Vector2 size);
// A child element with a rect transform; default: centred in the parent, 100 x 100.
RectTransform* CreateRect(const std::string& name, GameObject& parent);
Image* CreateImage(const std::string& name, GameObject& parent, Color color = Color::White());
Text* CreateText(const std::string& name, GameObject& parent, const std::string& text, float fontSize = 24);
// A button with an image and a centred label filling it.
Button* CreateButton(const std::string& name, GameObject& parent, const std::string& label,
                     Color color = Color::White());

}  // namespace ui
}  // namespace vg
