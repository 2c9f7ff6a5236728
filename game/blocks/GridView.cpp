#include "game/blocks/GridView.h"

#include "engine/core/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/blocks/Block.h"
#include "game/blocks/GridExtensions.h"
#include "game/frame/GameLayers.h"
#include "game/items/ItemAssets.h"
#include "game/items/ItemExtensions.h"

namespace vg {

namespace {

constexpr uint8_t AllFaces = 0x3F;

uint64_t NextViewSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

int FloorDiv(int v, int d) {
    int q = v / d;
    return (v % d != 0 && (v < 0) != (d < 0)) ? q - 1 : q;
}

Matrix4x4 CellMatrix(Vector3Int cell) {
    return Matrix4x4::Translate(GridExtensions::CellCenter(cell));
}

}  // namespace

struct GridView::Kind {
    std::string id;
    // matrices[i] and faceMasks[i] belong to cells[i].
    InstanceBatch batch;
    std::vector<Vector3Int> cells;
    // Hides the faces of neighbours that touch it.
    bool opaque = false;
};

struct GridView::Drawn {
    uint32_t kind;
    uint32_t slot;
    Ref<GameObject> object;
    Ref<BoxCollider> collider;
};

GridView::GridView(Scene& scene, const ItemsList& itemsList, const IBlockDrawRule& blockDrawRule)
    : _scene(scene), _itemsList(itemsList), _blockDrawRule(blockDrawRule), _serial(NextViewSerial()) {}

GridView::~GridView() = default;

void GridView::Update(float) {
    IRenderer* renderer = _scene.Context().renderer;
    if (!renderer)
        return;
    for (const auto& kind : _kinds) {
        if (kind->id == _nullableItem.Id())
            continue;
        const IItem* item = nullptr;
        if (!_itemsList.TryGetItemById(kind->id, item) || kind->batch.matrices.empty())
            continue;
        InstanceBatch& batch = kind->batch;
        if (batch.mesh != item->Mesh())
            batch.mesh = item->Mesh();
        if (batch.material != item->Material())
            batch.material = item->Material();
        renderer->DrawMeshInstanced(batch);
    }
}

void GridView::Render(const GridMap& grid) {
    _lastGridSerial = 0;
    EnsureCollidersObject();
    _touched.clear();
    std::vector<Vector3Int> gone;
    for (const auto& [cell, drawn] : _drawn)
        if (!grid.count(cell))
            gone.push_back(cell);
    for (const Vector3Int& cell : gone)
        RemoveCell(cell);
    for (const auto& [cell, record] : grid)
        if (Drawable(*record) && !_drawn.count(cell))
            AddCell(cell, *record);
    RefreshFaces(_touched);
}

void GridView::Render(const GridMap& grid, std::span<const Vector3Int> changedCells) {
    _lastGridSerial = 0;
    EnsureCollidersObject();
    _touched.clear();
    for (const Vector3Int& cell : changedCells)
        if (_drawn.count(cell) && !grid.count(cell))
            RemoveCell(cell);
    for (const Vector3Int& cell : changedCells) {
        if (_drawn.count(cell))
            continue;
        auto it = grid.find(cell);
        if (it != grid.end() && Drawable(*it->second))
            AddCell(cell, *it->second);
    }
    RefreshFaces(_touched);
}

size_t GridView::DrawnCellCount() const {
    return _drawn.size();
}

bool GridView::IsDrawn(Vector3Int cell) const {
    return _drawn.count(cell) != 0;
}

GameObject* GridView::CollidersObject() const {
    return _collidersObject.Get();
}

BoxCollider* GridView::ColliderAt(Vector3Int cell) const {
    auto it = _drawn.find(cell);
    return it == _drawn.end() ? nullptr : it->second.collider.Get();
}

const InstanceBatch* GridView::BatchOf(const std::string& itemId) const {
    auto it = _kindIndex.find(itemId);
    return it == _kindIndex.end() ? nullptr : &_kinds[it->second]->batch;
}

std::vector<std::string> GridView::Kinds() const {
    std::vector<std::string> ids;
    for (const auto& kind : _kinds)
        ids.push_back(kind->id);
    return ids;
}

uint8_t GridView::FaceMaskAt(Vector3Int cell) const {
    auto it = _drawn.find(cell);
    if (it == _drawn.end())
        return 0;
    return _kinds[it->second.kind]->batch.faceMasks[it->second.slot];
}

void GridView::EnsureCollidersObject() {
    if (_collidersObject)
        return;
    _collidersObject = _scene.CreateGameObject("Colliders");
    _groups.clear();
}

bool GridView::Drawable(const GridBlock& record) const {
    const std::string& id = record.ItemId();
    return id != _nullableItem.Id() && _blockDrawRule.Need(id);
}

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
            kind->opaque = ItemExtensions::Is<IBlock>(item);
        }
        kind->batch.mesh = item->Mesh();
        kind->batch.material = item->Material();
    }
    auto index = static_cast<uint32_t>(_kinds.size());
    _kindIndex.emplace(itemId, index);
    _kinds.push_back(std::move(kind));
    return index;
}

GameObject& GridView::GroupFor(Vector3Int cell) {
    Vector3Int key{FloorDiv(cell.x, ColliderGroupSize), FloorDiv(cell.y, ColliderGroupSize),
                   FloorDiv(cell.z, ColliderGroupSize)};
    Ref<GameObject>& group = _groups[key];
    if (!group)
        group = _scene.CreateGameObject("Colliders", &_collidersObject->transform());
    return *group;
}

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
        _scene.EndBatch();
        _scene.Destroy(object);
        throw;
    }
    _scene.EndBatch();

    uint32_t kindIndex = KindFor(record.ItemId());
    Kind& kind = *_kinds[kindIndex];
    auto slot = static_cast<uint32_t>(kind.cells.size());
    kind.cells.push_back(cell);
    kind.batch.matrices.push_back(CellMatrix(cell));
    kind.batch.faceMasks.push_back(AllFaces);
    ++kind.batch.version;
    _drawn.emplace(cell, Drawn{kindIndex, slot, object, collider});
    _touched.push_back(cell);
}

void GridView::RemoveCell(Vector3Int cell) {
    auto it = _drawn.find(cell);
    if (it == _drawn.end())
        return;
    Drawn drawn = it->second;
    _drawn.erase(it);
    if (GameObject* object = drawn.object.Get())
        _scene.Destroy(object);

    // Matrices are a set per kind: the last one fills the gap.
    Kind& kind = *_kinds[drawn.kind];
    size_t last = kind.cells.size() - 1;
    if (drawn.slot != last) {
        kind.cells[drawn.slot] = kind.cells[last];
        kind.batch.matrices[drawn.slot] = kind.batch.matrices[last];
        kind.batch.faceMasks[drawn.slot] = kind.batch.faceMasks[last];
        _drawn.at(kind.cells[drawn.slot]).slot = drawn.slot;
    }
    kind.cells.pop_back();
    kind.batch.matrices.pop_back();
    kind.batch.faceMasks.pop_back();
    ++kind.batch.version;
    _touched.push_back(cell);
}

bool GridView::CoversNeighbour(Vector3Int cell) const {
    auto it = _drawn.find(cell);
    return it != _drawn.end() && _kinds[it->second.kind]->opaque;
}

void GridView::RefreshFaceMask(Vector3Int cell) {
    auto it = _drawn.find(cell);
    if (it == _drawn.end())
        return;
    uint8_t mask = 0;
    for (int face = 0; face < GridExtensions::FaceCount; ++face) {
        Vector3Int neighbour;
        bool covered = GridExtensions::TryNeighbour(cell, face, neighbour) && CoversNeighbour(neighbour);
        if (!covered)
            mask = static_cast<uint8_t>(mask | (1u << face));
    }
    Kind& kind = *_kinds[it->second.kind];
    uint8_t& stored = kind.batch.faceMasks[it->second.slot];
    if (stored == mask)
        return;
    stored = mask;
    ++kind.batch.version;
}

void GridView::RefreshFaces(std::span<const Vector3Int> touched) {
    for (const Vector3Int& cell : touched) {
        RefreshFaceMask(cell);
        for (int face = 0; face < GridExtensions::FaceCount; ++face) {
            Vector3Int neighbour;
            if (GridExtensions::TryNeighbour(cell, face, neighbour))
                RefreshFaceMask(neighbour);
        }
    }
}

}  // namespace vg
