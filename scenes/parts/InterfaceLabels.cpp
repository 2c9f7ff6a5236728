/*
 * Builds texts, buttons and panels through the ui helpers, then applies the shared placement,
 * alignment and font size. The InterfaceLabels methods also attach a LocalizedText to their labels
 * when a localization was given, whereas the free functions leave the text as passed.
 */
#include "scenes/parts/InterfaceLabels.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menu/LocalizedText.h"

namespace vg::scenes {

// The phrase serves twice: as the object's name and as the key handed to LocalizedText. The
// English text is set first, so the label reads properly even without a localization.
Text* InterfaceLabels::Phrase(GameObject& parent, const std::string& phrase, const std::string& english,
                              float size, Vector2 anchor, Vector2 position, Vector2 extent) {
    Text* text = ui::CreateText(phrase, parent, english, size);
    text->GetRectTransform()->Place(anchor, position, extent);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    Localize(*text, phrase);
    return text;
}

Button* InterfaceLabels::Button_(GameObject& parent, const std::string& phrase, const std::string& english,
                                 Vector2 anchor, Vector2 position, Vector2 extent, Color color) {
    Button* button = ui::CreateButton(phrase + "Button", parent, english, color);
    button->gameObject().GetComponent<RectTransform>()->Place(anchor, position, extent);
    // A button without a text child is still placed and returned; it only misses the font size and
    // the localization.
    if (Text* label = button->gameObject().GetComponentInChildren<Text>()) {
        label->SetFontSize(26);
        Localize(*label, phrase);
    }
    return button;
}

GameObject* InterfaceLabels::Panel(GameObject& parent, const std::string& name, Vector2 extent) {
    Image* panel = ui::CreateImage(name, parent, PanelColor);
    panel->GetRectTransform()->Place(Centre, Vector2(0, 0), extent);
    return &panel->gameObject();
}

// With a null localization no component is added, and the label keeps its English text. The
// localization is passed on by reference.
void InterfaceLabels::Localize(Text& text, const std::string& phrase) {
    if (_localization)
        text.gameObject().AddComponent<LocalizedText>()->Setup(text, phrase, *_localization);
}

// Recolours the texts found under the panel at the time of the call, button labels included, so
// call it once the panel's contents are built.
void Lighten(GameObject& panel) {
    for (Text* text : panel.GetComponentsInChildren<Text>(true))
        text->SetColor(Color::White());
}

// Starts empty and takes no localization, since the game writes the value later.
Text* ValueLabel(GameObject& parent, const std::string& name, float size, Vector2 anchor, Vector2 position,
                 Vector2 extent) {
    Text* text = ui::CreateText(name, parent, "", size);
    text->GetRectTransform()->Place(anchor, position, extent);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, float size, Vector2 anchor,
            Vector2 position, Vector2 extent, Color color) {
    Text* label = ui::CreateText(name, parent, text, size);
    label->GetRectTransform()->Place(anchor, position, extent);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

Button* PanelButton(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 extent, Color color) {
    Button* button = ui::CreateButton(name, parent, text, color);
    button->GetComponent<RectTransform>()->Place(Centre, position, extent);
    // The label is made white here, so a button built this way needs no later call to Lighten.
    if (Text* label = button->gameObject().GetComponentInChildren<Text>()) {
        label->SetFontSize(26);
        label->SetColor(Color::White());
    }
    return button;
}

}  // namespace vg::scenes
