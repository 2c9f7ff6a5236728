#include "scenes/parts/LoadingScreenCanvas.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/SlicedFilledImage.h"

namespace vg::scenes {

namespace {

// Drawn over every other canvas of the scene.
constexpr int LoadingCanvasOrder = 1000;

GameObject* Background(GameObject& canvas, const std::string& name, Color color, const std::string& title) {
    Image* image = ui::CreateImage(name, canvas, color);
    image->GetRectTransform()->Stretch();
    Text* label = ui::CreateText("Title", image->gameObject(), title, 64);
    label->GetRectTransform()->Stretch(0, 360, 0, 120);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::White());
    label->SetRaycastTarget(false);
    return &image->gameObject();
}

}  // namespace

LoadingScreen* BuildLoadingScreen(Scene& scene, LevelList& levelList) {
    Canvas* canvas = ui::CreateCanvas(scene, "LoadingScreen");
    canvas->SetSortingOrder(LoadingCanvasOrder);
    GameObject& root = canvas->gameObject();

    LoadingScreen::Parts parts;
    parts.levelList = &levelList;
    parts.mainMenuBackground =
        Background(root, "MainMenuBackground", Color::FromRgb(46, 92, 150), "Voxelgard");
    parts.sandboxLevelBackground =
        Background(root, "SandboxBackground", Color::FromRgb(78, 140, 64), "Sandbox");
    parts.bedWarsLevelBackground =
        Background(root, "BedWarsBackground", Color::FromRgb(150, 48, 48), "BedWars");
    parts.onlyUpLevelBackground =
        Background(root, "OnlyUpBackground", Color::FromRgb(104, 70, 150), "Only Up");
    parts.obbyLevelBackground = Background(root, "ObbyBackground", Color::FromRgb(196, 128, 32), "Obby");

    auto rounded = MakeRoundedRectSprite(32, 12);
    Image* bar = ui::CreateImage("ProgressBar", root, Color(0, 0, 0, 0.5f));
    bar->GetRectTransform()->Place({0.5f, 0}, {0, 120}, {720, 40});
    bar->SetSprite(rounded);
    bar->SetType(ImageType::Sliced);
    RectTransform* fillRect = ui::CreateRect("Fill", bar->gameObject());
    fillRect->Stretch(4, 4, 4, 4);
    auto* fill = fillRect->gameObject().AddComponent<SlicedFilledImage>();
    fill->SetColor(Color::FromRgb(250, 210, 60));
    fill->SetSprite(rounded);
    fill->SetFillAmount(0);
    parts.progressBar = &bar->gameObject();
    parts.progressBarImage = fill;

    // A loading screen swallows the pointer while it shows.
    return root.AddComponent<LoadingScreen>(parts);
}

}  // namespace vg::scenes
