// The game's interface pieces as every canvas draws them: labels of localized phrases, buttons,
// dark panels and value labels, in one look.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace vg {

class Button;
class GameObject;
class Localization;
class Text;

namespace scenes {

inline const Vector2 TopLeft{0, 1}, TopRight{1, 1}, TopCentre{0.5f, 1}, Centre{0.5f, 0.5f}, Right{1, 0.5f},
    BottomCentre{0.5f, 0}, BottomLeft{0, 0};
inline const Color PanelColor = Color::FromRgb(30, 34, 44);
// The modes' pause and settings panels over play: a shade darker and barely see-through.
inline const Color OverlayPanelColor = Color::FromRgb(28, 32, 42, 250);
inline const Color ButtonColor = Color::FromRgb(70, 110, 170);
inline const Color AccentColor = Color::FromRgb(60, 150, 80);
inline const Color DangerColor = Color::FromRgb(170, 60, 50);

class InterfaceLabels {
public:
    // localization may be null: labels then stay in English.
    explicit InterfaceLabels(Localization* localization) : _localization(localization) {}
    // A label of a phrase: the English text until the localization says otherwise.
    Text* Phrase(GameObject& parent, const std::string& phrase, const std::string& english, float size,
                 Vector2 anchor, Vector2 position, Vector2 extent);
    // Named "<phrase>Button".
    Button* Button_(GameObject& parent, const std::string& phrase, const std::string& english, Vector2 anchor,
                    Vector2 position, Vector2 extent, Color color = ButtonColor);
    GameObject* Panel(GameObject& parent, const std::string& name, Vector2 extent);

private:
    void Localize(Text& text, const std::string& phrase);
    Localization* _localization;
};

// Light text on the dark panels.
void Lighten(GameObject& panel);
// A label for a value the game writes (a count, a time), centred.
Text* ValueLabel(GameObject& parent, const std::string& name, float size, Vector2 anchor, Vector2 position,
                 Vector2 extent);
// A fixed text, centred in its place, that lets presses through.
Text* Label(GameObject& parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 extent, Color color = Color::White());
// A button centred at `position` with white 26-point text.
Button* PanelButton(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 extent, Color color = ButtonColor);

}  // namespace scenes
}  // namespace vg
