/*
 * Builds interface objects in layers: CreateRect makes a child on the UI layer, CreateImage and
 * CreateText add a graphic to such a child, and CreateButton joins an image with a label beneath
 * it. The two canvas functions make the roots these children hang from.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vg::ui {

Canvas* CreateCanvas(Scene& scene, const std::string& name, Vector2 referenceResolution, float match) {
    GameObject* go = scene.CreateGameObject(name);
    go->SetLayer(Layer);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>(RenderMode::ScreenSpaceOverlay);
    canvas->SetReferenceResolution(referenceResolution, match);
    return canvas;
}

Canvas* CreateWorldCanvas(Scene& scene, const std::string& name, Vector2 size) {
    GameObject* go = scene.CreateGameObject(name);
    go->SetLayer(Layer);
    // The size is given directly in canvas units; no reference resolution is set here, unlike in
    // CreateCanvas.
    go->AddComponent<RectTransform>()->SetSizeDelta(size);
    return go->AddComponent<Canvas>(RenderMode::WorldSpace);
}

RectTransform* CreateRect(const std::string& name, GameObject& parent) {
    // The child is created in its parent's scene, so callers need not pass one.
    GameObject* go = parent.scene().CreateGameObject(name, &parent.transform());
    go->SetLayer(Layer);
    return go->AddComponent<RectTransform>();
}

Image* CreateImage(const std::string& name, GameObject& parent, Color color) {
    RectTransform* rect = CreateRect(name, parent);
    return rect->gameObject().AddComponent<Image>(color);
}

Text* CreateText(const std::string& name, GameObject& parent, const std::string& text, float fontSize) {
    RectTransform* rect = CreateRect(name, parent);
    auto* label = rect->gameObject().AddComponent<Text>(text);
    label->SetFontSize(fontSize);
    return label;
}

Button* CreateButton(const std::string& name, GameObject& parent, const std::string& label, Color color) {
    Image* image = CreateImage(name, parent, color);
    auto* button = image->gameObject().AddComponent<Button>();
    // Names the image as the graphic to tint; Selectable::Awake searches for one only while none
    // is set.
    button->SetTargetGraphic(image);
    // An empty label makes no text child, leaving a plain image button.
    if (!label.empty()) {
        Text* text = CreateText("Text", image->gameObject(), label);
        text->GetRectTransform()->Stretch();
        text->SetAlignment(TextAnchor::MiddleCenter);
        // The label must not take the click from the button behind it.
        text->SetRaycastTarget(false);
    }
    return button;
}

}  // namespace vg::ui
