#include "scenes/SandboxScene.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/content/BoxCharacter.h"
#include "game/frame/composition/CompositionOrder.h"
#include "scenes/CellLayout.h"
#include "scenes/SceneBlockWorld.h"

namespace vg::scenes {

namespace {

// Turns its object about the vertical axis and bobs it, as dropped items do.
class ItemSpin : public Behaviour {
public:
    void Start() override { _base = transform().Position(); }
    void Update() override {
        const Time& time = *scene().Context().time;
        _angle += 90.0f * time.DeltaTime();
        transform().SetRotation(Quaternion::Euler(0, _angle, 0));
        transform().SetPosition(_base + Vector3{0, 0.12f * std::sin(time.Now() * 2.5f), 0});
    }

private:
    Vector3 _base;
    float _angle = 0;
};

// A health bar over its object, on a world-space canvas that faces the camera.
void BuildHouse(CellLayout& blocks, Vector3Int at) {
    const int w = 8, d = 7, h = 4;
    blocks.Fill(at + Vector3Int{0, 1, 0}, at + Vector3Int{w - 1, h, d - 1}, "stone");
    blocks.Fill(at + Vector3Int{1, 1, 1}, at + Vector3Int{w - 2, h, d - 2}, "");
    blocks.Fill(at + Vector3Int{1, 0, 1}, at + Vector3Int{w - 2, 0, d - 2}, "planks");
    // A doorway facing the camera and glass windows along the sides.
    blocks.Fill(at + Vector3Int{3, 1, 0}, at + Vector3Int{4, 2, 0}, "");
    for (int x : {1, 2, 5, 6})
        blocks.Set(at + Vector3Int{x, 2, 0}, "glass");
    for (int z : {2, 4}) {
        blocks.Fill(at + Vector3Int{0, 2, z}, at + Vector3Int{0, 3, z}, "glass");
        blocks.Fill(at + Vector3Int{w - 1, 2, z}, at + Vector3Int{w - 1, 3, z}, "glass");
    }
    // A planks roof stepping in, one course over the walls.
    for (int step = 0; step < 3; ++step)
        blocks.Fill(at + Vector3Int{-1 + step, h + 1 + step, -1 + step},
                    at + Vector3Int{w - step, h + 1 + step, d - step}, "planks");
    blocks.Fill(at + Vector3Int{0, h + 1, 0}, at + Vector3Int{w - 1, h + 2, d - 1}, "planks");
    blocks.Fill(at + Vector3Int{1, h + 1, 1}, at + Vector3Int{w - 2, h + 2, d - 2}, "");
}

void BuildTree(CellLayout& blocks, Vector3Int at, int height) {
    blocks.Fill(at + Vector3Int{-2, height - 1, -2}, at + Vector3Int{2, height, 2}, "leaves");
    blocks.Fill(at + Vector3Int{-1, height + 1, -1}, at + Vector3Int{1, height + 1, 1}, "leaves");
    blocks.Set(at + Vector3Int{0, height + 2, 0}, "leaves");
    for (Vector3Int corner :
         {Vector3Int{-2, height, -2}, Vector3Int{2, height, 2}, Vector3Int{2, height, -2}})
        blocks.Set(at + corner, "");
    blocks.Fill(at + Vector3Int{0, 1, 0}, at + Vector3Int{0, height, 0}, "log");
}

void BuildBlocks(CellLayout& blocks) {
    const int half = 48;
    blocks.Fill({-half, -1, -half}, {half - 1, -1, half - 1}, "dirt");
    blocks.Fill({-half, 0, -half}, {half - 1, 0, half - 1}, "grass");

    BuildHouse(blocks, {2, 0, 4});

    // A sandy patch with a stepped pyramid.
    blocks.Fill({-17, 0, -3}, {-6, 0, 8}, "sand");
    for (int level = 0; level < 4; ++level)
        blocks.Fill({-15 + level, 1 + level, -1 + level}, {-9 - level, 1 + level, 5 - level}, "sandstone");

    // A planks platform on log posts, reached by a stone stair.
    for (Vector3Int post :
         {Vector3Int{-4, 0, 15}, Vector3Int{1, 0, 15}, Vector3Int{-4, 0, 19}, Vector3Int{1, 0, 19}})
        blocks.Fill(post + Vector3Int{0, 1, 0}, post + Vector3Int{0, 3, 0}, "log");
    blocks.Fill({-5, 4, 14}, {2, 4, 20}, "planks");
    for (int step = 0; step < 4; ++step)
        blocks.Fill({3 + step, 1, 16}, {3 + step, 4 - step, 17}, "cobblestone");

    // A glass display case on a stone plinth, and coloured wool for the team colours.
    blocks.Fill({-3, 1, -6}, {-1, 1, -4}, "stone");
    blocks.Fill({-3, 2, -6}, {-1, 4, -4}, "glass");
    blocks.Set({-2, 2, -5}, "gold_block");
    const char* wool[] = {"wool_red", "wool_blue", "wool_yellow", "wool_green"};
    for (int i = 0; i < 4; ++i)
        blocks.Fill({13 + i * 2, 1, -8}, {13 + i * 2, 1 + i, -8}, wool[i]);

    BuildTree(blocks, {14, 0, 3}, 5);
    BuildTree(blocks, {-20, 0, 16}, 6);
    BuildTree(blocks, {22, 0, 20}, 4);
    blocks.Fill({18, 1, 10}, {19, 2, 11}, "obsidian");
    blocks.Set({8, 1, -3}, "dynamite");
}

}  // namespace

void BuildSandboxScene(Scene& scene, GameServices&) {
    scene.CreateGameObject("CompositionOrder")->AddComponent<CompositionOrder>();

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetClipPlanes(0.1f, 95.0f);
    const Vector3 eye{-11.0f, 10.0f, -17.5f};
    cameraObject->transform().SetPosition(eye);
    cameraObject->transform().SetRotation(Quaternion::LookRotation(Vector3{1.5f, 2.0f, 5.0f} - eye));

    CellLayout layout;
    BuildBlocks(layout);
    auto* blocks = scene.CreateGameObject("Blocks")->AddComponent<SceneBlockWorld>();
    blocks->Build(Vector3Int(200, 100, 200), true);
    for (const auto& [cell, itemId] : layout.Cells())
        blocks->Place(cell, itemId);

    // Scene objects drawn through mesh renderers: a bed, a player figure and dropped items.
    GameObject* bed = scene.CreateGameObject("Bed");
    bed->transform().SetPosition({-7.5f, 1.5f, -4.5f});
    bed->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    bed->AddComponent<MeshRenderer>("bed");

    BoxCharacterParts player = BoxCharacter::Build(scene, "Player", {-4.5f, 1.0f, -8.5f});
    player.root->SetRotation(Quaternion::Euler(0, 25, 0));
    player.rightArm->SetLocalRotation(Quaternion::Euler(-50, 0, 0));
    BoxCharacterLook bot;
    bot.shirt = Color::FromRgb(200, 60, 50);
    bot.trousers = Color::FromRgb(70, 40, 30);
    BoxCharacterParts enemy = BoxCharacter::Build(scene, "Bot", {5.5f, 1.0f, -1.5f}, bot);
    enemy.root->SetRotation(Quaternion::Euler(0, -150, 0));
    enemy.leftLeg->SetLocalRotation(Quaternion::Euler(25, 0, 0));
    enemy.rightLeg->SetLocalRotation(Quaternion::Euler(-25, 0, 0));

    struct Drop {
        const char* mesh;
        const char* material;
        Color color;
        Vector3 at;
    };
    const Drop drops[] = {{"sword", "", Color::White(), {-1.5f, 1.5f, -9.0f}},
                          {"gem", "", Color::FromRgb(90, 230, 200), {0.5f, 1.45f, -8.0f}},
                          {"ingot", "", Color::FromRgb(250, 205, 70), {-0.5f, 1.3f, -10.0f}},
                          {"cube", "block/planks", Color::White(), {1.5f, 1.35f, -9.5f}}};
    for (const Drop& d : drops) {
        GameObject* item = scene.CreateGameObject(std::string("Dropped ") + d.mesh);
        item->transform().SetPosition(d.at);
        if (std::string(d.mesh) == "cube")
            item->transform().SetLocalScale({0.35f, 0.35f, 0.35f});
        item->AddComponent<MeshRenderer>(d.mesh, d.material, d.color);
        item->AddComponent<ItemSpin>();
    }
}

}  // namespace vg::scenes
