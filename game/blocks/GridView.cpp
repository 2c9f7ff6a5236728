/*
 * Turns the cells of a grid into box colliders in the scene and into one mesh per chunk of 16
 * cells a side. Both Render forms add and remove cells first and refresh faces last, since a
 * face's visibility depends on which neighbours are drawn by then. A cell that comes, goes or
 * changes a face marks its chunk dirty, and Update later rebuilds dirty chunks and draws the
 * meshes. _drawn lists the drawn cells while the chunks hold their culling data; the number in
 * DrawnCell ties the two, so they must change together.
 */
#include "game/blocks/GridView.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/ChunkMesher.h"
#include "game/blocks/GridExtensions.h"
#include "game/frame/composition/GameLayers.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemKinds.h"

namespace vg {

namespace {

// One bit for each of the six faces. A new cell starts with all of them set, and RefreshFaces
// clears those that are covered.
constexpr uint8_t AllFaces = 0x3F;

uint64_t NextViewSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

// Chunks are 16 cells a side: a shift gives the chunk (flooring), a mask the place inside it.
constexpr int ChunkBits = 4;
constexpr int ChunkSide = 1 << ChunkBits;
constexpr int ChunkCells = ChunkSide * ChunkSide * ChunkSide;
static_assert(ChunkSide == ChunkMesher::Side);
constexpr int GroupsPerSide = ChunkSide / GridView::ColliderGroupSize;
static_assert(ChunkSide % GridView::ColliderGroupSize == 0);

// The shift rounds down for negative cells too: x = 17 lies in chunk 1 at place 1, and x = -1 in
// chunk -1 at place 15.
Vector3Int ChunkKey(Vector3Int cell) {
    return {cell.x >> ChunkBits, cell.y >> ChunkBits, cell.z >> ChunkBits};
}
int Local(int v) {
    return v & (ChunkSide - 1);
}
// x is outermost and z innermost, so local (1, 2, 3) is (1 * 16 + 2) * 16 + 3 = 291. Rebuild reads
// the table with the same formula.
size_t CellInChunk(Vector3Int c) {
    return static_cast<size_t>((Local(c.x) * ChunkSide + Local(c.y)) * ChunkSide + Local(c.z));
}
// Numbers the collider groups inside a chunk, x outermost. The assertion above makes the group
// size divide the chunk's side, so no group straddles two chunks.
size_t GroupInChunk(Vector3Int c) {
    const int g = GridView::ColliderGroupSize;
    return static_cast<size_t>(((Local(c.x) / g) * GroupsPerSide + Local(c.y) / g) * GroupsPerSide +
                               Local(c.z) / g);
}

}  // namespace

// What all cells of one item id share. Cells refer to it by its index in _kinds, so entries are
// appended and never moved.
struct GridView::Kind {
    std::string id;
    std::string material;
    // Hides the faces of neighbours that touch it.
    bool opaque = false;
};

// The scene object of a drawn cell (its collider is found on it); touched only when the cell comes or goes.
struct GridView::Drawn {
    Vector3Int cell;
    Ref<GameObject> object;
};

// What face culling needs of a cell, kept beside its neighbours'.
struct GridView::DrawnCell {
    uint32_t drawn = 0;  // index into _drawn plus one; 0 = not drawn
    uint16_t kind = 0;
    uint8_t mask = 0;  // a copy of the batch's face mask
    bool opaque = false;
};

// The map owns chunks through pointers, so the cached _lastChunk and pointers into cells stay
// valid while the map grows.
struct GridView::Chunk {
    std::array<DrawnCell, ChunkCells> cells{};
    std::array<Ref<GameObject>, GroupsPerSide * GroupsPerSide * GroupsPerSide> groups;
    IRenderer::MeshHandle mesh = IRenderer::NoMesh;
    // Set when the chunk's key enters _dirty and cleared by Rebuild, so a key is listed once
    // however many of its cells change.
    bool dirty = false;
    bool meshed = false;  // a mesh was built at least once
};

GridView::GridView(Scene& scene, const ItemsList& itemsList, const IBlockDrawRule& blockDrawRule)
    : _scene(scene), _itemsList(itemsList), _blockDrawRule(blockDrawRule), _serial(NextViewSerial()) {}

// Meshes are left to the renderer, which drops those nobody draws any more: the renderer may be
// gone before the scene that held this view.
GridView::~GridView() = default;

// Rebuilds what is due, then draws every chunk that has a mesh. Without a renderer nothing happens
// and the dirty chunks keep waiting.
void GridView::Update(float) {
    IRenderer* renderer = _scene.Context().renderer;
    if (!renderer)
        return;
    if (renderer != _meshRenderer) {
        // Handles of another renderer mean nothing here: every chunk is built anew.
        _meshRenderer = renderer;
        // Emptied first because every chunk is listed again below; old keys left here would appear
        // twice.
        _dirty.clear();
        for (auto& [key, chunk] : _chunks) {
            chunk->mesh = IRenderer::NoMesh;
            chunk->meshed = false;
            chunk->dirty = true;
            _dirty.push_back(key);
        }
    }
    int rebuilds = 0;
    size_t kept = 0;
    for (size_t i = 0; i < _dirty.size(); ++i) {
        const Vector3Int key = _dirty[i];
        auto it = _chunks.find(key);
        if (it == _chunks.end() || !it->second->dirty)
            continue;
        Chunk& chunk = *it->second;
        // A chunk that never showed is built at once: a hole in the world is worse than a slow frame.
        if (chunk.meshed && rebuilds >= RebuildsPerFrame) {
            // Postponed keys slide to the front of the same list. kept never passes i, so no
            // unread key is overwritten: if only B of A, B, C must wait, it moves to place 0 and
            // the list is cut to one.
            _dirty[kept++] = key;
            continue;
        }
        // Must be tested before Rebuild, which sets meshed; first builds do not count towards the
        // limit.
        if (chunk.meshed)
            ++rebuilds;
        Rebuild(key, chunk, *renderer);
    }
    _dirty.resize(kept);
    for (auto& [key, chunk] : _chunks)
        if (chunk->mesh != IRenderer::NoMesh && !renderer->DrawChunkMesh(chunk->mesh)) {
            // The renderer dropped it (the view was not drawn for a while): build it next frame.
            chunk->mesh = IRenderer::NoMesh;
            // Clearing this lets the next build skip the per-frame limit, as for a chunk that
            // never showed.
            chunk->meshed = false;
            if (!chunk->dirty) {
                chunk->dirty = true;
                _dirty.push_back(key);
            }
        }
}

// Gives the mesher one look and face mask per cell, then uploads the merged quads. A look is a
// place in this mesh's own material list, not an index into _kinds.
void GridView::Rebuild(Vector3Int key, Chunk& chunk, IRenderer& renderer) {
    chunk.dirty = false;
    chunk.meshed = true;
    std::array<ChunkMesher::Cell, ChunkCells> cells;
    // The chunk's materials in the order its cells first use them.
    std::vector<int> slotOfKind(_kinds.size(), -1);
    ChunkMesh mesh;
    mesh.origin = {key.x * ChunkSide, key.y * ChunkSide, key.z * ChunkSide};
    for (int x = 0; x < ChunkSide; ++x)
        for (int y = 0; y < ChunkSide; ++y)
            for (int z = 0; z < ChunkSide; ++z) {
                const DrawnCell& d = chunk.cells[static_cast<size_t>((x * ChunkSide + y) * ChunkSide + z)];
                ChunkMesher::Cell& c = cells[static_cast<size_t>(ChunkMesher::Index(x, y, z))];
                // A cell with every face hidden is treated like an empty one, so it adds no
                // material to the mesh.
                if (!d.drawn || !d.mask) {
                    c = {};
                    continue;
                }
                // If the first visible cells are of kinds 5, 2 and 5, kind 5 gets slot 0, kind 2
                // gets slot 1, and the third cell reuses slot 0.
                int& slot = slotOfKind[d.kind];
                if (slot < 0) {
                    slot = static_cast<int>(mesh.materials.size());
                    mesh.materials.push_back(_kinds[d.kind]->material);
                }
                c = {static_cast<uint16_t>(slot), d.mask};
            }
    // Build appends, so quads of the chunk built before must go first.
    _quads.clear();
    ChunkMesher::Build(cells, _quads);
    mesh.quads = _quads;
    if (mesh.quads.empty()) {
        // Nothing is visible, so the old mesh is given back rather than drawn on. meshed stays
        // true, and a later rebuild counts towards the limit.
        if (chunk.mesh != IRenderer::NoMesh)
            renderer.ReleaseChunkMesh(chunk.mesh);
        chunk.mesh = IRenderer::NoMesh;
        return;
    }
    // The old handle is passed along and replaced by the one returned, which is what Update draws
    // from now on.
    chunk.mesh = renderer.UploadChunkMesh(chunk.mesh, mesh);
}

void GridView::MarkDirty(Vector3Int cell) {
    Vector3Int key = ChunkKey(cell);
    Chunk* chunk = FindChunk(cell);
    if (!chunk || chunk->dirty)
        return;
    chunk->dirty = true;
    _dirty.push_back(key);
}

size_t GridView::ChunkCount() const {
    return _chunks.size();
}

// Compares the whole grid with what is drawn. Cells to remove are gathered before any is removed,
// because RemoveCell reorders _drawn and would upset the loop over it.
void GridView::Render(const GridMap& grid) {
    _lastGridSerial = 0;
    EnsureCollidersObject();
    _touched.clear();
    std::vector<Vector3Int> gone;
    for (const Drawn& drawn : _drawn)
        if (!grid.contains(drawn.cell))
            gone.push_back(drawn.cell);
    for (const Vector3Int& cell : gone)
        RemoveCell(cell);
    for (const auto& [cell, record] : grid)
        if (Drawable(*record) && !FindDrawn(cell))
            AddCell(cell, *record);
    RefreshFaces(_touched);
}

// Looks only at the listed cells, so the cost follows the change and not the world. A cell listed
// twice is harmless: the second look finds it already removed or already drawn.
void GridView::Render(const GridMap& grid, std::span<const Vector3Int> changedCells) {
    _lastGridSerial = 0;
    EnsureCollidersObject();
    _touched.clear();
    for (const Vector3Int& cell : changedCells)
        if (FindDrawn(cell) && !grid.contains(cell))
            RemoveCell(cell);
    for (const Vector3Int& cell : changedCells) {
        if (FindDrawn(cell))
            continue;
        const GridBlock* record = grid.Find(cell);
        if (record && Drawable(*record))
            AddCell(cell, *record);
    }
    RefreshFaces(_touched);
}

size_t GridView::DrawnCellCount() const {
    return _drawn.size();
}

bool GridView::IsDrawn(Vector3Int cell) const {
    return FindDrawn(cell) != nullptr;
}

GameObject* GridView::CollidersObject() const {
    return _collidersObject.Get();
}

BoxCollider* GridView::ColliderAt(Vector3Int cell) const {
    DrawnCell* drawn = FindDrawn(cell);
    if (!drawn)
        return nullptr;
    // The stored number is one more than the index. The object may have been destroyed elsewhere,
    // in which case the result is null although the cell counts as drawn.
    GameObject* object = _drawn[drawn->drawn - 1].object.Get();
    return object ? object->GetComponent<BoxCollider>() : nullptr;
}

std::vector<Vector3Int> GridView::CellsOf(const std::string& itemId) const {
    std::vector<Vector3Int> cells;
    auto it = _kindIndex.find(itemId);
    if (it == _kindIndex.end())
        return cells;
    // Cells come in the order of _drawn, which a removal alters by moving the last entry into the
    // gap.
    for (const Drawn& drawn : _drawn)
        if (FindDrawn(drawn.cell)->kind == it->second)
            cells.push_back(drawn.cell);
    return cells;
}

std::vector<std::string> GridView::Kinds() const {
    std::vector<std::string> ids;
    for (const auto& kind : _kinds)
        ids.push_back(kind->id);
    return ids;
}

uint8_t GridView::FaceMaskAt(Vector3Int cell) const {
    DrawnCell* drawn = FindDrawn(cell);
    return drawn ? drawn->mask : 0;
}

void GridView::EnsureCollidersObject() {
    // Runs before cells are added, because GroupFor uses this object as the parent without
    // checking it.
    if (_collidersObject)
        return;
    // Groups made under an earlier parent went with it; their refs read as missing.
    _collidersObject = _scene.CreateGameObject("Colliders");
}

bool GridView::Drawable(const GridBlock& record) const {
    const std::string& id = record.ItemId();
    return id != _nullableItem.Id() && _blockDrawRule.Need(id);
}

// Looks the item up once per id and keeps the answer. An id missing from the catalogue still gets
// a kind, see-through and with an empty material.
uint32_t GridView::KindFor(const std::string& itemId) {
    auto it = _kindIndex.find(itemId);
    if (it != _kindIndex.end())
        return it->second;
    auto kind = std::make_unique<Kind>();
    kind->id = itemId;
    const IItem* item = nullptr;
    if (_itemsList.TryGetItemById(itemId, item)) {
        const BlockItem* block = nullptr;
        if (ItemExtensions::TryConvertTo<BlockItem>(item, block)) {
            kind->opaque = !block->Transparent();
        } else {
            // Other blocks count as opaque, and items that are not blocks as see-through.
            kind->opaque = ItemExtensions::Is<IBlock>(item);
        }
        kind->material = item->Material();
    }
    auto index = static_cast<uint32_t>(_kinds.size());
    _kindIndex.emplace(itemId, index);
    _kinds.push_back(std::move(kind));
    return index;
}

GridView::Chunk* GridView::FindChunk(Vector3Int cell) const {
    Vector3Int key = ChunkKey(cell);
    // Neighbouring cells mostly share a chunk, so the last one found is tried before the map. A
    // miss is not remembered, so a chunk created afterwards is found.
    if (_lastChunk && key == _lastChunkKey)
        return _lastChunk;
    auto it = _chunks.find(key);
    if (it == _chunks.end())
        return nullptr;
    _lastChunkKey = key;
    _lastChunk = it->second.get();
    return _lastChunk;
}

GridView::Chunk& GridView::ChunkFor(Vector3Int cell) {
    if (Chunk* chunk = FindChunk(cell))
        return *chunk;
    auto& chunk = _chunks[ChunkKey(cell)];
    chunk = std::make_unique<Chunk>();
    return *chunk;
}

const std::string* GridView::MaterialAt(Vector3Int cell) const {
    const DrawnCell* drawn = FindDrawn(cell);
    return drawn ? &_kinds[drawn->kind]->material : nullptr;
}

GridView::DrawnCell* GridView::FindDrawn(Vector3Int cell) const {
    Chunk* chunk = FindChunk(cell);
    if (!chunk)
        return nullptr;
    DrawnCell& entry = chunk->cells[CellInChunk(cell)];
    return entry.drawn ? &entry : nullptr;
}

GameObject& GridView::GroupFor(Vector3Int cell) {
    // A group is created for the first cell that needs it, and again if its object has gone
    // missing.
    Ref<GameObject>& group = ChunkFor(cell).groups[GroupInChunk(cell)];
    if (!group)
        group = _scene.CreateGameObject("Colliders", &_collidersObject->transform());
    return *group;
}

// Builds the cell's scene object first and records the cell only when that has succeeded. The
// caller must see to it that the cell is not drawn yet and run RefreshFaces afterwards.
void GridView::AddCell(Vector3Int cell, const GridBlock& record) {
    Vector3 center = GridExtensions::CellCenter(cell);
    // Components wake once their fields are set, so physics first sees the finished box.
    _scene.BeginBatch();
    GameObject* object = _scene.CreateGameObject("Colliders", &GroupFor(cell).transform());
    BoxCollider* collider = nullptr;
    try {
        object->SetLayer(GameLayers::Blocks);
        collider = object->AddComponent<BoxCollider>();
        collider->SetCenter(center);
        collider->SetSize(Vector3::One());
        collider->SetIsTrigger(record.TriggerCollider());
        object->AddComponent<Block>();
        if (record.InteractableObject())
            record.InteractableObject()->Instantiate(_scene, center, Quaternion::Identity(),
                                                     &object->transform());
    } catch (...) {
        // The batch is closed on this path too. Neither _drawn nor the chunk's table has been
        // written yet, so the cell still reads as not drawn.
        _scene.EndBatch();
        _scene.Destroy(object);
        throw;
    }
    _scene.EndBatch();

    uint32_t kindIndex = KindFor(record.ItemId());
    _drawn.push_back(Drawn{cell, object});
    // The list's size after the push is the new entry's index plus one, the form DrawnCell stores.
    ChunkFor(cell).cells[CellInChunk(cell)] = {static_cast<uint32_t>(_drawn.size()),
                                               static_cast<uint16_t>(kindIndex), AllFaces,
                                               _kinds[kindIndex]->opaque};
    MarkDirty(cell);
    _touched.push_back(cell);
}

void GridView::RemoveCell(Vector3Int cell) {
    DrawnCell* entry = FindDrawn(cell);
    if (!entry)
        return;
    // Copied before the entry is cleared, since its number is still needed to find the object in
    // _drawn.
    DrawnCell removed = *entry;
    *entry = {};
    Drawn drawn = std::move(_drawn[removed.drawn - 1]);
    // The last entry fills the gap and its cell learns the new number. Removing number 2 of 5
    // moves number 5 to index 1 and renumbers it 2; removing the last needs no move.
    if (removed.drawn != _drawn.size()) {
        _drawn[removed.drawn - 1] = std::move(_drawn.back());
        FindDrawn(_drawn[removed.drawn - 1].cell)->drawn = removed.drawn;
    }
    _drawn.pop_back();
    if (GameObject* object = drawn.object.Get()) {
        // Out of the physics at once: a ray later in this frame must not find the broken block.
        object->SetActive(false);
        _scene.Destroy(object);
    }
    MarkDirty(cell);
    // Recorded although the cell is gone, so that RefreshFaces uncovers the neighbours' faces
    // towards it.
    _touched.push_back(cell);
}

// Hiding face 3 clears bit 8, turning 0x3F into 0x37. An unchanged mask returns early and spares
// the chunk a rebuild; a changed one marks the chunk of this cell, which may differ from the
// touched cell's.
void GridView::SetFace(DrawnCell& drawn, int face, bool visible) {
    auto bit = static_cast<uint8_t>(1u << face);
    auto updated = static_cast<uint8_t>(visible ? (drawn.mask | bit) : (drawn.mask & ~bit));
    if (updated == drawn.mask)
        return;
    drawn.mask = updated;
    MarkDirty(_drawn[drawn.drawn - 1].cell);
}

void GridView::RefreshFaces(std::span<const Vector3Int> touched) {
    // Each touched cell settles its own faces and its neighbours' faces towards it: one look per face.
    for (const Vector3Int& cell : touched) {
        // Null for a removed cell: its own faces are skipped and each drawn neighbour's face
        // towards it becomes visible. When two touched cells adjoin, their shared faces are
        // settled twice with the same result.
        DrawnCell* self = FindDrawn(cell);
        for (int face = 0; face < GridExtensions::FaceCount; ++face) {
            Vector3Int neighbourCell;
            DrawnCell* neighbour =
                GridExtensions::TryNeighbour(cell, face, neighbourCell) ? FindDrawn(neighbourCell) : nullptr;
            // Solid blocks hide what touches them; see-through blocks hide only their own kind, so a
            // pane of glass has no inner faces.
            if (self)
                SetFace(*self, face, !(neighbour && (neighbour->opaque || neighbour->kind == self->kind)));
            if (neighbour)
                SetFace(*neighbour, GridExtensions::OppositeFace(face),
                        !(self && (self->opaque || self->kind == neighbour->kind)));
        }
    }
}

}  // namespace vg
