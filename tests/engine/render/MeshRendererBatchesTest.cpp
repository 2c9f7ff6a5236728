/*
 * Checks how the scene's mesh renderers are gathered, culled and grouped into runs that can each
 * be drawn in one go. Add puts renderers into the scene, Build gathers them from the engine's
 * registry, and Runs spells a pass out as text. Each object's red tint serves as its number, so an
 * expected string shows both the grouping and the order. Instances of all passes share one array,
 * and a run is a stretch of it.
 */
#include "engine/render/MeshRendererBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {
namespace {

using Pass = MeshRendererBatches::Pass;

// A camera at the origin looking along +z, 100 units deep; "rod" reaches 10 units forward from its
// object, "glass" is see-through.
class MeshRendererBatchesTest : public ::testing::Test {
protected:
    // The batches know meshes and materials by name alone; these two functions supply a mesh's
    // local bounds and whether a material is see-through.
    MeshRendererBatchesTest()
        : batches({[](const std::string& mesh) {
                       return mesh == "rod"
                                  ? MeshRendererBatches::Box{{0, 0, 0}, {0.2f, 0.2f, 10}}
                                  : MeshRendererBatches::Box{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
                   },
                   [](const std::string& material) { return material == "glass"; }}) {}

    MeshRenderer* Add(Vector3 position, Color tint, const std::string& mesh = "cube",
                      const std::string& material = "", Transform* parent = nullptr) {
        GameObject* go = scene().CreateGameObject("Drawn", parent);
        go->transform().SetPosition(position);
        return go->AddComponent<MeshRenderer>(mesh, material, tint);
    }
    // Nothing is gathered between calls, so a test has to build again after changing the scene. A
    // null foreground sends everything to the world passes.
    void Build(const Transform* foreground = nullptr) {
        const Matrix4x4 viewProjection = Camera::PerspectiveMatrix(60, 16.0f / 9.0f, 0.1f, 100) *
                                         Camera::ViewMatrix(Vector3{}, Quaternion{});
        batches.Build(*engine.Context().renderRegistry, viewProjection, foreground);
    }
    // The tints of a pass, run by run, as "mesh/material:r,r,..." with each tint's red in tenths.
    std::vector<std::string> Runs(Pass pass) const {
        std::vector<std::string> out;
        // Adding 0.5 before the cast rounds to the nearest tenth; a tint of 0.3 could otherwise
        // come out as 2.99 and be cut to 2.
        for (const MeshRendererBatches::Run& run : batches.Runs(pass)) {
            std::string s = batches.MeshNames()[run.mesh] + "/" + batches.MaterialNames()[run.material] + ":";
            for (uint32_t i = run.first; i < run.first + run.count; ++i)
                s += (i > run.first ? "," : "") +
                     std::to_string(static_cast<int>(batches.Instances()[i].tint.r * 10 + 0.5f));
            out.push_back(s);
        }
        return out;
    }
    // Red(8, 0.5f) has a red of 0.8, printed as 8, and an alpha that makes it see-through.
    static Color Red(float tenths, float alpha = 1) { return Color(tenths / 10, 0, 0, alpha); }
    Scene& scene() { return engine.GetScene(); }

    Engine engine;
    MeshRendererBatches batches;
};

TEST_F(MeshRendererBatchesTest, GathersOnlyWhatIsShownAndInView) {
    Add({0, 0, 5}, Red(1));
    Add({0, 0, -5}, Red(2));         // behind the camera
    Add({60, 0, 5}, Red(3));         // far off to the side
    Add({0, 0, 150}, Red(4));        // past the far plane
    // The rod's bounds stretch from its object at z = -5 to z = 5, so culling has to use the
    // mesh's box and not the object's position.
    Add({0, 0, -5}, Red(5), "rod");  // behind, but its mesh reaches into view
    Add({0, 0, 5}, Red(6))->gameObject().SetActive(false);
    Add({0, 0, 5}, Red(7))->SetEnabled(false);
    MeshRenderer* destroyed = Add({0, 0, 5}, Red(8));
    // No frame runs between this and Build, so a destroyed object has to be left out at once.
    scene().Destroy(&destroyed->gameObject());
    Add({0, 0, 99}, Red(9));  // at the far end, still in
    Build();
    EXPECT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:1,9", "rod/:5"}));
    // Only the two cubes outside the view to the back and side and the one past the far plane
    // count as culled; the inactive, disabled and destroyed ones were never candidates.
    EXPECT_EQ(batches.Culled(), 3u);
    for (Pass pass : {Pass::Translucent, Pass::ForegroundOpaque, Pass::ForegroundTranslucent})
        EXPECT_TRUE(batches.Runs(pass).empty());
}

TEST_F(MeshRendererBatchesTest, FollowsMovesOfTheObjectAndItsParents) {
    GameObject* holder = scene().CreateGameObject("Holder");
    MeshRenderer* child = Add({0, 0, 5}, Red(1), "cube", "", &holder->transform());
    MeshRenderer* loose = Add({0, 0, 6}, Red(2));
    Build();
    ASSERT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:1,2"}));
    // The child was gathered before the loose one, so it is instance 0, with its matrix in world
    // space.
    EXPECT_EQ(batches.Instances()[0].model, child->transform().LocalToWorldMatrix());

    // The parent moves the child out of view; the loose one walks behind the camera and back.
    holder->transform().SetPosition({0, 0, -20});
    loose->transform().SetPosition({0, 0, -6});
    Build();
    EXPECT_TRUE(Runs(Pass::Opaque).empty());
    holder->transform().SetPosition({1, 2, 0});
    loose->transform().SetLocalScale({2, 2, 2});
    loose->transform().SetPosition({0, 0, 6});
    Build();
    // Both return in their first order, so leaving the view does not cost an object its place.
    ASSERT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:1,2"}));
    // The parent's (1, 2, 0) plus the child's offset of (0, 0, 5).
    EXPECT_EQ(batches.Instances()[0].model.GetPosition(), (Vector3{1, 2, 5}));
    EXPECT_EQ(batches.Instances()[1].model, loose->transform().LocalToWorldMatrix());
}

TEST_F(MeshRendererBatchesTest, OpaqueKindsShareARunAndSeeThroughOnesKeepTheirOrder) {
    // Opaque: one run per mesh and material, in the order each first appears.
    Add({0, 0, 5}, Red(1), "cube", "block/stone");
    Add({0, 0, 5}, Red(2), "cube", "block/sand");
    Add({0, 0, 5}, Red(3), "cube", "block/stone");
    Add({0, 0, 5}, Red(4), "gem", "block/stone");
    Add({0, 0, 5}, Red(5), "cube", "block/sand");
    // See-through by material or by tint: only neighbours merge, so blending keeps its order.
    Add({0, 0, 5}, Red(6), "cube", "glass");
    Add({0, 0, 5}, Red(7), "cube", "glass");
    Add({0, 0, 5}, Red(8, 0.5f), "cube", "block/stone");
    Add({0, 0, 5}, Red(9), "cube", "glass");
    Build();
    // Stone and sand alternate, yet each forms one run, since the order of opaque draws does not
    // change the picture. The gem has the same material as the first run but another mesh, so it
    // needs its own.
    EXPECT_EQ(Runs(Pass::Opaque),
              (std::vector<std::string>{"cube/block/stone:1,3", "cube/block/sand:2,5", "gem/block/stone:4"}));
    // Number 8 lies between two glass cubes. Merging 9 with 6 and 7 would draw it before 8 and
    // blend them in the wrong order.
    EXPECT_EQ(Runs(Pass::Translucent),
              (std::vector<std::string>{"cube/glass:6,7", "cube/block/stone:8", "cube/glass:9"}));
    const auto& instances = batches.Instances();
    ASSERT_EQ(instances.size(), 9u);
    // A run's first is an index into the array shared by all passes, not into its own pass.
    EXPECT_FLOAT_EQ(instances[batches.Runs(Pass::Translucent)[1].first].tint.a, 0.5f);
}

TEST_F(MeshRendererBatchesTest, TheForegroundSubtreeGathersApartUntilItLeavesIt) {
    GameObject* hand = scene().CreateGameObject("Hand");
    MeshRenderer* held = Add({0, 0, 1}, Red(1), "cube", "", &hand->transform());
    Add({0, 0, 1}, Red(2, 0.5f), "cube", "", &hand->transform());
    // The hand has a renderer of its own, so the foreground takes in the root of the subtree as
    // well as its children. Moving it carries the children along to z = 3, still in view.
    hand->AddComponent<MeshRenderer>("cube", "", Red(3))->transform().SetPosition({0, 0, 2});
    Add({0, 0, 5}, Red(4));
    Build(&hand->transform());
    EXPECT_EQ(Runs(Pass::ForegroundOpaque), (std::vector<std::string>{"cube/:1,3"}));
    EXPECT_EQ(Runs(Pass::ForegroundTranslucent), (std::vector<std::string>{"cube/:2"}));
    EXPECT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:4"}));

    // Dropped from the hand, it draws with the world; without a foreground everything does.
    held->transform().SetParent(nullptr);
    Build(&hand->transform());
    EXPECT_EQ(Runs(Pass::ForegroundOpaque), (std::vector<std::string>{"cube/:3"}));
    EXPECT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:1,4"}));
    Build();
    EXPECT_TRUE(batches.Runs(Pass::ForegroundOpaque).empty());
    // The order is that in which the renderers were added, 1, 3, 4, whatever object they hang on.
    EXPECT_EQ(Runs(Pass::Opaque), (std::vector<std::string>{"cube/:1,3,4"}));
    EXPECT_EQ(Runs(Pass::Translucent), (std::vector<std::string>{"cube/:2"}));
}

}  // namespace
}  // namespace vg
