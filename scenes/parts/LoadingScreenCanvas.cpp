#include "scenes/parts/LoadingScreenCanvas.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/boot/LoadingScreen.h"
#include "game/frame/components/SlicedFilledImage.h"
#include "scenes/parts/HubPalette.h"

namespace vg::scenes {

namespace {

// Drawn over every other canvas of the scene.
constexpr int LoadingCanvasOrder = 1000;

// A flat shape of a background's picture: `foot` is the middle of its bottom edge, measured from the
// bottom centre of the screen.
void Piece(GameObject& background, Vector2 foot, Vector2 size, Color color) {
    Image* piece = ui::CreateImage("Piece", background, color);
    piece->GetRectTransform()->Place(Vector2(0.5f, 0), foot, size);
    piece->SetRaycastTarget(false);
}

const Color Grass = Color::FromRgb(96, 170, 70);
const Color Dirt = Color::FromRgb(134, 96, 62);
const Color Stone = Color::FromRgb(120, 120, 126);
const Color Planks = Color::FromRgb(176, 132, 80);

// A chunk of land with its grass at `top`: grass over dirt over stone, narrowing downwards.
void Island(GameObject& background, Vector2 top, float width) {
    Piece(background, top - Vector2(0, 94), Vector2(width * 0.6f, 40), Stone);
    Piece(background, top - Vector2(0, 54), Vector2(width * 0.9f, 36), Dirt);
    Piece(background, top - Vector2(0, 18), Vector2(width, 18), Grass);
}

void Bed(GameObject& background, Vector2 foot, Color color) {
    Piece(background, foot, Vector2(84, 22), color);
    Piece(background, foot + Vector2(-30, 4), Vector2(22, 16), Color::White());
}

void Flag(GameObject& background, Vector2 foot, Color color) {
    Piece(background, foot, Vector2(8, 110), Color::FromRgb(235, 235, 235));
    Piece(background, foot + Vector2(28, 80), Vector2(48, 30), color);
}

// Each destination drawn as a player knows it: the hub's island of portals, the BedWars islands
// with their beds, the Sandbox's building ground, the OnlyUp climb and the Obby's jumps.
void DrawHub(GameObject& background) {
    Island(background, Vector2(0, 330), 760);
    for (int i = 0; i < 4; ++i) {
        Vector2 foot(-255 + 170 * i, 330);
        Piece(background, foot, Vector2(86, 130), ModeColors[i]);
        Piece(background, foot, Vector2(54, 106), Color(1, 1, 1, 0.55f));
    }
}

void DrawBedWars(GameObject& background) {
    const Vector2 islands[] = {{-430, 230}, {430, 230}, {-190, 330}, {190, 330}};
    for (Vector2 island : islands) {
        Island(background, island, 240);
        Bed(background, island, ModeColors[0]);
    }
    // A bridge of planks between the two near islands.
    Piece(background, Vector2(0, 320), Vector2(150, 10), Planks);
}

void DrawSandbox(GameObject& background) {
    Piece(background, Vector2(0, 0), Vector2(1280, 300), Dirt);
    Piece(background, Vector2(0, 300), Vector2(1280, 24), Grass);
    // A house of planks with a roof, a tree beside it and a stick of dynamite.
    Piece(background, Vector2(-330, 324), Vector2(170, 140), Planks);
    Piece(background, Vector2(-330, 324), Vector2(44, 70), Color::FromRgb(100, 70, 40));
    Piece(background, Vector2(-330, 464), Vector2(210, 40), Color::FromRgb(150, 64, 52));
    Piece(background, Vector2(260, 324), Vector2(26, 120), Color::FromRgb(110, 80, 50));
    Piece(background, Vector2(260, 444), Vector2(120, 90), Color::FromRgb(60, 140, 50));
    Piece(background, Vector2(420, 324), Vector2(26, 56), Color::FromRgb(210, 50, 40));
    Piece(background, Vector2(420, 340), Vector2(26, 12), Color::White());
}

void DrawOnlyUp(GameObject& background) {
    for (int i = 0; i < 7; ++i) {
        Vector2 foot(-480 + 150 * i, 150 + 50 * i);
        Piece(background, foot, Vector2(86, 34), Color::FromRgb(216, 200, 140));
        Piece(background, foot - Vector2(0, 8), Vector2(86, 8), Color::FromRgb(160, 140, 96));
    }
    Piece(background, Vector2(-330, 560), Vector2(220, 40), Color(1, 1, 1, 0.7f));
    Piece(background, Vector2(330, 250), Vector2(260, 46), Color(1, 1, 1, 0.6f));
    Flag(background, Vector2(420, 484), ModeColors[1]);
}

void DrawObby(GameObject& background) {
    const float starts[] = {-560, -250, 60, 380};
    const float widths[] = {220, 160, 170, 280};
    for (int i = 0; i < 4; ++i)
        Piece(background, Vector2(starts[i] + widths[i] * 0.5f, 240), Vector2(widths[i], 30), Planks);
    // Red spikes on one platform, a checkpoint flag on the last.
    for (int i = 0; i < 5; ++i)
        Piece(background, Vector2(100 + 22 * i, 270), Vector2(8, 26), Color::FromRgb(200, 50, 30));
    Flag(background, Vector2(470, 270), Color::FromRgb(220, 40, 40));
}

// A full-screen picture of a destination under its name.
GameObject* Background(GameObject& canvas, const std::string& name, Color color, const std::string& title,
                       void (*draw)(GameObject&)) {
    Image* image = ui::CreateImage(name, canvas, color);
    image->GetRectTransform()->Stretch();
    draw(image->gameObject());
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
        Background(root, "MainMenuBackground", Color::FromRgb(96, 156, 222), "Voxelgard", DrawHub);
    parts.sandboxLevelBackground =
        Background(root, "SandboxBackground", Color::FromRgb(128, 186, 236), "Sandbox", DrawSandbox);
    parts.bedWarsLevelBackground =
        Background(root, "BedWarsBackground", Color::FromRgb(58, 40, 78), "BedWars", DrawBedWars);
    parts.onlyUpLevelBackground =
        Background(root, "OnlyUpBackground", Color::FromRgb(116, 96, 186), "Only Up", DrawOnlyUp);
    parts.obbyLevelBackground =
        Background(root, "ObbyBackground", Color::FromRgb(238, 170, 84), "Obby", DrawObby);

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
