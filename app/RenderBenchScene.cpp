/*
 * Builds a square of wavy terrain and a camera scaled to it. The side is found first by counting
 * blocks, then the columns go into a CellLayout, which is handed to the block world. The height
 * depends only on the cell, so the count and the build agree and each run gets the same terrain.
 */
#include "app/RenderBenchScene.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlocksRoot.h"
#include "game/frame/composition/CompositionOrder.h"
#include "scenes/parts/CellLayout.h"
#include "scenes/parts/SceneBlocks.h"

namespace vg::scenes {

namespace {

// The waves add at most 4 either way, so heights stay within -1 to 7. A column of 0 or less places
// no blocks.
int HeightAt(int x, int z) {
    const float fx = static_cast<float>(x), fz = static_cast<float>(z);
    return 3 + static_cast<int>(std::lround(2.5f * std::sin(fx * 0.21f) * std::cos(fz * 0.17f) +
                                            1.5f * std::sin((fx + fz) * 0.07f)));
}

long CountFor(int side) {
    long n = 0;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z)
            n += HeightAt(x, z);
    return n;
}

}  // namespace

void BuildRenderBenchScene(Scene& scene, long blocks) {
    // Stops at the last side whose total does not exceed the request, but never goes below 4,
    // however few blocks are asked for.
    int side = 4;
    while (CountFor(side + 1) <= blocks)
        ++side;

    CellLayout layout;
    for (int x = 0; x < side; ++x)
        for (int z = 0; z < side; ++z) {
            const int h = HeightAt(x, z);
            for (int y = 0; y < h; ++y) {
                // A column of height 6 has grass at y 5, dirt at 4 and 3, and stone from 2 down;
                // one of height 2 has sand over dirt.
                const char* id = y == h - 1 ? (h <= 2 ? "sand" : "grass") : (y >= h - 3 ? "dirt" : "stone");
                layout.Set({x, y, z}, id);
            }
        }
    // The game's own block world draws it: the grid, its view and a collider per block.
    SceneItems* items = SceneItems::Load(scene, nullptr);
    GridSetup* setup = AddSceneBlocks(scene, *items, layout.Sorted());
    BlocksRoot* root = AddBlocksRoot(scene, *scene.CreateGameObject("Roots"), *items, *setup,
                                     Vector3Int(2 * side + 8, 64, 2 * side + 8), true);
    root->Initialize(items->Items(), nullptr);
    scene.CreateGameObject("CompositionOrder")
        ->AddComponent<CompositionOrder>(std::vector<Ref<CompositeRoot>>{Ref<CompositeRoot>(root)});

    const float s = static_cast<float>(side);
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    // The far plane grows with the terrain: side 50 gives 150, while the far corners lie about 82
    // from the eye.
    camera->SetClipPlanes(0.1f, s * 2.2f + 40.0f);
    const Vector3 centre{s * 0.5f, 0, s * 0.5f};
    // For side 50 the eye is 39 up and 42 back from the centre.
    const Vector3 eye = centre + Vector3{0, s * 0.62f + 8.0f, -s * 0.72f - 6.0f};
    cameraObject->transform().SetPosition(eye);
    cameraObject->transform().SetRotation(Quaternion::LookRotation(centre + Vector3{0, 0, s * 0.06f} - eye));
}

}  // namespace vg::scenes
