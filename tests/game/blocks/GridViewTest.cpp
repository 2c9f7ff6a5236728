#include "game/blocks/GridView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Random.h"
#include "game/blocks/GridExtensions.h"
#include "game/frame/composition/GameLayers.h"
#include "tests/game/blocks/BlockWorldFixture.h"

namespace vg {
namespace {

using testing::BlockWorld;

// What a view shows, in a form two views can be compared by.
struct Picture {
    std::map<std::string, std::vector<std::array<float, 16>>> matrices;
    std::map<Vector3Int, std::pair<bool, uint8_t>> colliders;  // trigger flag, face mask
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& p, std::ostream* out) {
    for (const auto& [kind, list] : p.matrices)
        *out << kind << ":" << list.size() << " ";
    for (const auto& [cell, flags] : p.colliders)
        *out << cell << (flags.first ? "T" : "") << int(flags.second) << " ";
}

Picture Snapshot(const GridView& view) {
    Picture p;
    for (const std::string& kind : view.Kinds()) {
        const InstanceBatch* batch = view.BatchOf(kind);
        if (batch->matrices.empty())
            continue;  // which kinds were ever seen depends on when a view looked
        auto& list = p.matrices[kind];
        for (const Matrix4x4& m : batch->matrices) {
            list.push_back(m.m);
            Vector3Int cell = Vector3Int::FloorToInt(m.GetPosition());
            const BoxCollider* box = view.ColliderAt(cell);
            EXPECT_NE(box, nullptr) << cell;
            if (box)
                p.colliders[cell] = {box->IsTrigger(), view.FaceMaskAt(cell)};
        }
        std::sort(list.begin(), list.end());
    }
    return p;
}

std::map<std::string, size_t> DrawsByMaterial(const RendererNull& renderer) {
    std::map<std::string, size_t> draws;
    for (const auto& d : renderer.LastFrameDraws())
        draws[d.material] += d.instances;
    return draws;
}

TEST(GridViewTest, PlaceholdersAloneGiveOnlyTheEmptyCollidersParent) {
    BlockWorld world;
    world.grid->Add("", std::numeric_limits<int>::max(), {0, 0, 0}, {1, 1, 1}, nullptr, true, nullptr, false,
                    true);
    world.grid->Visualize(*world.view);
    world.Frame();
    ASSERT_NE(world.view->CollidersObject(), nullptr);
    EXPECT_EQ(world.view->CollidersObject()->Name(), "Colliders");
    EXPECT_EQ(world.view->CollidersObject()->transform().ChildCount(), 0);
    EXPECT_EQ(world.view->DrawnCellCount(), 0u);
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 0);
}

TEST(GridViewTest, EachDrawnCellGetsAMarkedUnitColliderOnTheBlocksLayer) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3{2.7f, -0.2f, 3.0f}));
    ASSERT_TRUE(world.Place("door", Vector3{-4, 0, 0}));
    BoxCollider* stone = world.view->ColliderAt({2, -1, 3});
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->gameObject().Name(), "Colliders");
    EXPECT_EQ(stone->gameObject().Layer(), GameLayers::Blocks);
    EXPECT_NE(stone->GetComponent<Block>(), nullptr);
    EXPECT_FALSE(stone->IsTrigger());
    EXPECT_EQ(stone->WorldBounds().center, Vector3(2.5f, -0.5f, 3.5f));
    EXPECT_EQ(stone->WorldBounds().Size(), Vector3::One());
    EXPECT_TRUE(stone->transform().IsChildOf(&world.view->CollidersObject()->transform()));

    BoxCollider* door = world.view->ColliderAt({-4, 0, 0});
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsTrigger());
    ASSERT_EQ(door->transform().ChildCount(), 1);
    Transform* handle = door->transform().GetChild(0);
    EXPECT_EQ(handle->gameObject().Name(), "Handle");
    EXPECT_EQ(handle->Position(), Vector3(-3.5f, 0.5f, 0.5f));
    EXPECT_EQ(handle->Rotation(), Quaternion::Identity());

    const InstanceBatch* batch = world.view->BatchOf("stone");
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->matrices.size(), 1u);
    EXPECT_EQ(batch->matrices[0], Matrix4x4::Translate({2.5f, -0.5f, 3.5f}));
}

TEST(GridViewTest, BreakingOneCellOfATwoCellBlockRemovesBothInOneRender) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("beam", Vector3{0, 0, 0}));
    ASSERT_TRUE(world.Place("stone", Vector3{0, 1, 0}));
    EXPECT_EQ(world.view->BatchOf("beam")->matrices.size(), 3u);
    GameObject* middle = &world.view->ColliderAt({1, 0, 0})->gameObject();
    Ref<GameObject> middleRef(middle);

    world.blocks->ApplyDamage({2.5f, 0.5f, 0.5f}, 8);
    for (Vector3Int cell : {Vector3Int{0, 0, 0}, Vector3Int{1, 0, 0}, Vector3Int{2, 0, 0}})
        EXPECT_EQ(world.view->ColliderAt(cell), nullptr) << cell;
    EXPECT_TRUE(world.view->BatchOf("beam")->matrices.empty());
    EXPECT_TRUE(middleRef->IsDestroyed());
    world.Frame();
    EXPECT_FALSE(middleRef);
    // The emptied kind stays listed but draws nothing.
    EXPECT_EQ(world.view->Kinds(), (std::vector<std::string>{"beam", "stone"}));
    EXPECT_EQ(DrawsByMaterial(world.renderer), (std::map<std::string, size_t>{{"block/stone", 1}}));
}

TEST(GridViewTest, KindsThatDrawThemselvesGetNoColliderAndNoMatrix) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("bed", Vector3{0, 0, 0}));
    EXPECT_TRUE(world.grid->HasBlockIn({1, 0, 0}));
    EXPECT_EQ(world.view->ColliderAt({0, 0, 0}), nullptr);
    EXPECT_EQ(world.view->BatchOf("bed"), nullptr);
    world.Frame();
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 0);
}

TEST(GridViewTest, OneInstancedDrawPerKindWhateverTheBlockCount) {
    BlockWorld world;
    for (int x = 0; x < 30; ++x)
        ASSERT_TRUE(world.Place(x % 3 ? "stone" : "dirt", Vector3Int{x, 0, 0}));
    ASSERT_TRUE(world.Place("glass", Vector3Int{0, 1, 0}));
    world.Frame();
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 3);
    EXPECT_EQ(DrawsByMaterial(world.renderer),
              (std::map<std::string, size_t>{{"block/dirt", 10}, {"block/glass", 1}, {"block/stone", 20}}));
    world.Frame();  // every frame, not only after a change
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 3);
}

TEST(GridViewTest, FacesAgainstAnOpaqueNeighbourAreHidden) {
    BlockWorld world;
    constexpr uint8_t PX = 1, NX = 2, NY = 8;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F);
    ASSERT_TRUE(world.Place("stone", Vector3Int{1, 0, 0}));
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F & ~PX);
    EXPECT_EQ(world.view->FaceMaskAt({1, 0, 0}), 0x3F & ~NX);
    // Glass hides nothing behind it, but its own face against stone is covered.
    ASSERT_TRUE(world.Place("glass", Vector3Int{0, 1, 0}));
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F & ~PX);
    EXPECT_EQ(world.view->FaceMaskAt({0, 1, 0}), 0x3F & ~NY);
    // A self-drawn bed is not drawn here, so it covers nothing.
    ASSERT_TRUE(world.Place("bed", Vector3Int{0, -1, 0}));
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F & ~PX);
    world.blocks->ApplyDamage({1.5f, 0.5f, 0.5f}, 100);
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F);
    world.Frame();
    size_t faces = 0;
    for (const auto& d : world.renderer.LastFrameDraws())
        faces += d.visibleFaces;
    EXPECT_EQ(faces, 6u + 5u);
}

TEST(GridViewTest, ACellReoccupiedBetweenRendersKeepsWhatItDrew) {
    // Reconciliation is by cell: a cell that stayed occupied is not looked at again.
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    BoxCollider* before = world.view->ColliderAt({0, 0, 0});
    world.grid->ApplyDamageTo({0, 0, 0}, 10);
    world.grid->Add("dirt", 5, {0, 0, 0}, {1, 1, 1}, nullptr, false, nullptr, true, false);
    world.grid->Visualize(*world.view);
    EXPECT_EQ(world.view->ColliderAt({0, 0, 0}), before);
    EXPECT_EQ(world.view->BatchOf("stone")->matrices.size(), 1u);
    EXPECT_EQ(world.view->BatchOf("dirt"), nullptr);
}

// The view told only of changes ends up exactly where the full walk of every cell does.
TEST(GridViewTest, ReconcilingChangesMatchesTheFullWalk) {
    BlockWorld world;
    GridView reference(world.Scene(), world.items.list, world.items.drawRule);
    Random random(1234);
    const char* kinds[] = {"stone", "dirt", "glass", "door", "beam", "bed", ""};
    for (int step = 0; step < 600; ++step) {
        Vector3Int cell{random.Range(-4, 4), random.Range(-2, 2), random.Range(-4, 4)};
        if (world.grid->HasBlockIn(cell) && random.Range(0, 3) > 0) {
            std::string id = world.grid->BlockBy(cell)->ItemId();
            if (id.empty()) {
                world.grid->ApplyDamageTo(cell, std::numeric_limits<int>::max());
                world.grid->Visualize(*world.view);
            } else {
                world.blocks->ApplyDamage(cell.ToVector3(), random.Range(1, 12));
            }
        } else {
            std::string id = kinds[random.Range(0, 7)];
            if (id.empty()) {
                world.blocks->TryPlace(world.items.BlockOf("stone"), cell.ToVector3(), "", 99, false, nullptr,
                                       nullptr, false, false);
            } else {
                world.Place(id, cell);
            }
        }
        if (step % 7 == 0) {
            // Changes a view sees late, several at once, with a cell broken and refilled in between.
            world.grid->Add("dirt", 5, {9, 0, 0}, {1, 1, 1}, nullptr, false, nullptr, false, false);
            world.grid->ApplyDamageTo({9, 0, 0}, 5);
            world.grid->Add("stone", 5, {9, 0, 0}, {1, 1, 1}, nullptr, false, nullptr, false, false);
            world.grid->Visualize(*world.view);
            world.grid->ApplyDamageTo({9, 0, 0}, 5);
            world.grid->Visualize(*world.view);
        }
        reference.Render(world.grid->Grid());
        ASSERT_EQ(Snapshot(*world.view), Snapshot(reference)) << "after step " << step;
        if (step % 50 == 0)
            world.Frame();
    }
    EXPECT_GT(world.view->DrawnCellCount(), 20u);
}

TEST(GridViewTest, AViewThatMissedChangesWalksEverything) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    GridView late(world.Scene(), world.items.list, world.items.drawRule);
    ASSERT_TRUE(world.Place("dirt", Vector3Int{1, 0, 0}));
    world.grid->Visualize(late);  // the grid's changes since its last look do not cover (0, 0, 0)
    EXPECT_TRUE(late.IsDrawn({0, 0, 0}));
    EXPECT_TRUE(late.IsDrawn({1, 0, 0}));
    world.blocks->ApplyDamage({0, 0, 0}, 10);  // visualised into world.view only
    world.grid->Visualize(late);
    EXPECT_FALSE(late.IsDrawn({0, 0, 0}));
    EXPECT_EQ(Snapshot(late), Snapshot(*world.view));
}

TEST(GridViewTest, BatchesStayPutAndCountTheirChanges) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    const InstanceBatch* batch = world.view->BatchOf("stone");
    uint64_t version = batch->version;
    for (int x = 1; x < 50; ++x)
        ASSERT_TRUE(world.Place("dirt", Vector3Int{x, 5, 0}));
    EXPECT_EQ(world.view->BatchOf("stone"), batch);
    EXPECT_EQ(batch->version, version);
    ASSERT_TRUE(world.Place("stone", Vector3Int{3, 0, 0}));
    EXPECT_GT(batch->version, version);
    EXPECT_EQ(batch->faceMasks.size(), batch->matrices.size());
}

}  // namespace
}  // namespace vg
