#include "game/blocks/GridView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/core/Random.h"
#include "game/blocks/GridExtensions.h"
#include "game/frame/composition/GameLayers.h"
#include "tests/support/BlockWorldFixture.h"

namespace vg {
namespace {

using test::BlockWorld;

// What a view shows, in a form two views can be compared by.
struct Picture {
    std::map<std::string, std::vector<Vector3Int>> cells;
    std::map<Vector3Int, std::pair<bool, uint8_t>> colliders;  // trigger flag, face mask
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& p, std::ostream* out) {
    for (const auto& [kind, list] : p.cells)
        *out << kind << ":" << list.size() << " ";
    for (const auto& [cell, flags] : p.colliders)
        *out << cell << (flags.first ? "T" : "") << int(flags.second) << " ";
}

Picture Snapshot(const GridView& view) {
    Picture p;
    for (const std::string& kind : view.Kinds()) {
        const std::vector<Vector3Int> cells = view.CellsOf(kind);
        if (cells.empty())
            continue;  // which kinds were ever seen depends on when a view looked
        auto& list = p.cells[kind];
        for (const Vector3Int& cell : cells) {
            list.push_back(cell);
            const BoxCollider* box = view.ColliderAt(cell);
            EXPECT_NE(box, nullptr) << cell;
            if (box)
                p.colliders[cell] = {box->IsTrigger(), view.FaceMaskAt(cell)};
        }
        std::sort(list.begin(), list.end());
    }
    return p;
}

size_t FacesDrawn(const RendererNull& renderer) {
    size_t faces = 0;
    for (const auto& [material, n] : renderer.LastFrameChunkFacesByMaterial())
        faces += n;
    return faces;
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

    EXPECT_EQ(world.view->CellsOf("stone"), (std::vector<Vector3Int>{{2, -1, 3}}));
}

TEST(GridViewTest, BreakingOneCellOfATwoCellBlockRemovesBothInOneRender) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("beam", Vector3{0, 0, 0}));
    ASSERT_TRUE(world.Place("stone", Vector3{0, 1, 0}));
    EXPECT_EQ(world.view->CellsOf("beam").size(), 3u);
    GameObject* middle = &world.view->ColliderAt({1, 0, 0})->gameObject();
    Ref<GameObject> middleRef(middle);

    world.blocks->ApplyDamage({2.5f, 0.5f, 0.5f}, 8);
    for (Vector3Int cell : {Vector3Int{0, 0, 0}, Vector3Int{1, 0, 0}, Vector3Int{2, 0, 0}})
        EXPECT_EQ(world.view->ColliderAt(cell), nullptr) << cell;
    EXPECT_TRUE(world.view->CellsOf("beam").empty());
    EXPECT_TRUE(middleRef->IsDestroyed());
    world.Frame();
    EXPECT_FALSE(middleRef);
    // The emptied kind stays listed but draws nothing.
    EXPECT_EQ(world.view->Kinds(), (std::vector<std::string>{"beam", "stone"}));
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial(),
              (std::map<std::string, size_t>{{"block/stone", 6}}));
}

TEST(GridViewTest, KindsThatDrawThemselvesGetNoColliderAndNoMatrix) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("bed", Vector3{0, 0, 0}));
    EXPECT_TRUE(world.grid->HasBlockIn({1, 0, 0}));
    EXPECT_EQ(world.view->ColliderAt({0, 0, 0}), nullptr);
    EXPECT_TRUE(world.view->CellsOf("bed").empty());
    EXPECT_EQ(std::ranges::count(world.view->Kinds(), std::string("bed")), 0);
    world.Frame();
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 0);
}

TEST(GridViewTest, OneMeshPerChunkHoldingEveryKindWithMergedFaces) {
    BlockWorld world;
    // x 0..29 spans two chunks.
    for (int x = 0; x < 30; ++x)
        ASSERT_TRUE(world.Place(x < 12 ? "dirt" : "stone", Vector3Int{x, 0, 0}));
    ASSERT_TRUE(world.Place("glass", Vector3Int{0, 1, 0}));
    world.Frame();
    ASSERT_EQ(world.renderer.LastFrameChunks().size(), 2u);
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 2);
    // Top, bottom and both sides of every cell, the two ends, and the glass on its dirt.
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial(),
              (std::map<std::string, size_t>{{"block/dirt", 49}, {"block/glass", 5}, {"block/stone", 73}}));
    const auto& chunks = world.renderer.LastFrameChunks();
    const auto& first = chunks[0].origin == Vector3Int{0, 0, 0} ? chunks[0] : chunks[1];
    const auto& second = chunks[0].origin == Vector3Int{0, 0, 0} ? chunks[1] : chunks[0];
    EXPECT_EQ(second.origin, (Vector3Int{16, 0, 0}));
    // A row of one kind is one quad per side; the first chunk's row is dirt then stone.
    EXPECT_EQ(first.quads, 4u * 2 + 1 + 5);
    EXPECT_EQ(second.quads, 4u + 1);
    world.Frame();  // every frame, not only after a change
    EXPECT_EQ(world.renderer.DrawCallsLastFrame(), 2);
}

// The quads of the one chunk drawn last frame, counted by facing (+x, -x, +y, -y, +z, -z).
std::array<int, 6> QuadsByFacing(const BlockWorld& world) {
    std::array<int, 6> byFacing{};
    EXPECT_EQ(world.renderer.LastFrameChunks().size(), 1u);
    for (const RendererNull::RecordedChunk& chunk : world.renderer.LastFrameChunks())
        for (const ChunkQuad& q : world.renderer.Mesh(chunk.handle)->quads)
            ++byFacing[q.face];
    return byFacing;
}

// Through the view: faces between neighbours are dropped, then what shows merges by kind.
TEST(GridViewTest, AFloorIsOneQuadPerFacingUntilAKindOrAHoleBreaksIt) {
    BlockWorld world;
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            ASSERT_TRUE(world.Place("stone", Vector3Int{x, 0, z}));
    world.Frame();
    EXPECT_EQ(QuadsByFacing(world), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(FacesDrawn(world.renderer), 16u * 2 + 4u * 4);

    // Another kind in a corner: its own top and bottom, and the stone around it no longer one piece.
    world.blocks->ApplyDamage({0.5f, 0.5f, 0.5f}, 100);
    ASSERT_TRUE(world.Place("dirt", Vector3Int{0, 0, 0}));
    world.Frame();
    std::array<int, 6> split = QuadsByFacing(world);
    EXPECT_EQ(split[2], 3);  // dirt, and the L of stone in two rectangles
    EXPECT_EQ(split[3], 3);
    EXPECT_EQ(FacesDrawn(world.renderer), 16u * 2 + 4u * 4);
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial().at("block/dirt"), 4u);

    // A hole in the middle: the four faces round it show, and top and bottom go round it.
    world.blocks->ApplyDamage({1.5f, 0.5f, 1.5f}, 100);
    world.Frame();
    EXPECT_EQ(FacesDrawn(world.renderer), 15u * 2 + 4u * 4 + 4u);
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 1}) & 1, 1);  // +x of the cell left of the hole
    EXPECT_EQ(world.view->FaceMaskAt({2, 0, 1}) & 2, 2);  // -x of the cell right of it
    std::array<int, 6> holed = QuadsByFacing(world);
    EXPECT_GE(holed[2], 4);
    // Each side: its rim (split where the dirt is) and the hole's wall that faces the same way.
    EXPECT_EQ(holed[0], 2);
    EXPECT_EQ(holed[1], 3);
    EXPECT_EQ(holed[4], 2);
    EXPECT_EQ(holed[5], 3);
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
    EXPECT_EQ(FacesDrawn(world.renderer), 6u + 5u);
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
    EXPECT_EQ(world.view->CellsOf("stone").size(), 1u);
    EXPECT_TRUE(world.view->CellsOf("dirt").empty());
    EXPECT_EQ(std::ranges::count(world.view->Kinds(), std::string("dirt")), 0);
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

TEST(GridViewTest, SeeThroughBlocksOfOneKindShowNoFacesBetweenThem) {
    BlockWorld world;
    constexpr uint8_t PX = 1, NX = 2;
    ASSERT_TRUE(world.Place("glass", Vector3Int{0, 0, 0}));
    ASSERT_TRUE(world.Place("glass", Vector3Int{1, 0, 0}));
    EXPECT_EQ(world.view->FaceMaskAt({0, 0, 0}), 0x3F & ~PX);
    EXPECT_EQ(world.view->FaceMaskAt({1, 0, 0}), 0x3F & ~NX);
    world.Frame();
    // Two panes make one box of glass: 10 faces, merged to 6 quads in one chunk.
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial().at("block/glass"), 10u);
}

TEST(GridViewTest, AChangeRebuildsItsChunkAndANeighbourOnlyWhenABorderFaceChanges) {
    BlockWorld world;
    for (int x = 0; x < 32; ++x)
        ASSERT_TRUE(world.Place("stone", Vector3Int{x, 0, 0}));
    world.Frame();
    ASSERT_EQ(world.view->ChunkCount(), 2u);
    long uploads = world.renderer.Uploads();
    ASSERT_TRUE(world.Place("dirt", Vector3Int{5, 1, 0}));
    world.Frame();
    EXPECT_EQ(world.renderer.Uploads(), uploads + 1);
    // On the border: the stone across it shows a new face, so that chunk is rebuilt too.
    world.blocks->ApplyDamage({15.5f, 0.5f, 0.5f}, 100);
    world.Frame();
    EXPECT_EQ(world.renderer.Uploads(), uploads + 3);
    EXPECT_EQ(FacesDrawn(world.renderer), 4u * 31 - 1 + 4 + 5);
    world.Frame();
    EXPECT_EQ(world.renderer.Uploads(), uploads + 3) << "nothing changed";
}

TEST(GridViewTest, ABlastSpreadsItsRebuildsOverFramesButNewChunksShowAtOnce) {
    BlockWorld world;
    const int chunks = GridView::RebuildsPerFrame + 4;
    for (int c = 0; c < chunks; ++c)
        ASSERT_TRUE(world.Place("stone", Vector3Int{c * 16 + 3, 0, 0}));
    world.Frame();
    EXPECT_EQ(world.renderer.LastFrameChunks().size(), static_cast<size_t>(chunks)) << "every new chunk";
    EXPECT_EQ(world.view->PendingRebuilds(), 0u);
    for (int c = 0; c < chunks; ++c)
        ASSERT_TRUE(world.Place("dirt", Vector3Int{c * 16 + 3, 1, 0}));
    world.Frame();
    EXPECT_EQ(world.view->PendingRebuilds(), 4u);
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial()["block/dirt"], 5u * GridView::RebuildsPerFrame);
    world.Frame();
    EXPECT_EQ(world.view->PendingRebuilds(), 0u);
    EXPECT_EQ(world.renderer.LastFrameChunkFacesByMaterial()["block/dirt"], 5u * chunks);
    // An emptied chunk draws nothing.
    world.blocks->ApplyDamage({3.5f, 0.5f, 0.5f}, 100);
    world.blocks->ApplyDamage({3.5f, 1.5f, 0.5f}, 100);
    world.Frame();
    EXPECT_EQ(world.renderer.LastFrameChunks().size(), static_cast<size_t>(chunks - 1));
}

TEST(GridViewTest, AMeshTheRendererDroppedIsBuiltAgain) {
    BlockWorld world;
    ASSERT_TRUE(world.Place("stone", Vector3Int{0, 0, 0}));
    world.Frame();
    ASSERT_EQ(world.renderer.MeshCount(), 1u);
    // Frames the view does not draw in: the renderer lets the mesh go.
    for (long i = 0; i <= IRenderer::UnusedMeshFrames; ++i)
        world.engine.RunFrame();
    EXPECT_EQ(world.renderer.MeshCount(), 0u);
    world.Frame();
    world.Frame();
    EXPECT_EQ(FacesDrawn(world.renderer), 6u);
}

}  // namespace
}  // namespace vg
