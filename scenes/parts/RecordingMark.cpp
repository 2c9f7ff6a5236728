#include "scenes/parts/RecordingMark.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace vg::scenes {

GameObject* BuildRecordingMark(Scene& scene) {
    Canvas* canvas = ui::CreateCanvas(scene, "RecordingMark");
    // Over every scene's own interface.
    canvas->SetSortingOrder(1000);
    GameObject& root = canvas->gameObject();
    scene.DontDestroyOnLoad(&root);

    Image* back = ui::CreateImage("Background", root, Color(0, 0, 0, 0.55f));
    // Right-aligned with the kill counter, under it; a rect is placed by the corner it is anchored to.
    back->GetRectTransform()->Place({1, 1}, {-16, -58}, {84, 28});
    back->SetRaycastTarget(false);
    Image* dot = ui::CreateImage("Dot", back->gameObject(), Color::FromRgb(230, 40, 40));
    dot->GetRectTransform()->Place({0, 0.5f}, {10, 0}, {12, 12});
    dot->SetRaycastTarget(false);
    Text* label = ui::CreateText("Label", back->gameObject(), "REC", 20);
    label->GetRectTransform()->Stretch(30, 0, 4, 0);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetColor(Color::FromRgb(255, 90, 90));
    label->SetRaycastTarget(false);

    root.SetActive(false);
    return &root;
}

}  // namespace vg::scenes
