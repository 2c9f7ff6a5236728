// Draws the block grid and makes it solid: one static mesh per 16-cell chunk of merged visible faces,
// rebuilt only where cells changed, and one invisible unit box collider per drawn cell. Reconciles
// with the grid when told of changes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/IRenderer.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/IBlockDrawRule.h"
#include "game/frame/composition/IGameLoop.h"
#include "game/items/ItemsList.h"
#include "game/items/NullableItem.h"

namespace vg {

class BoxCollider;
class GameObject;
class Scene;

class GridView final : public IGameLoop {
public:
    // Collider objects are made in `scene`; draws go to the scene's renderer when it has one.
    // Everything is borrowed and must outlive the view.
    GridView(Scene& scene, const ItemsList& itemsList, const IBlockDrawRule& blockDrawRule);
    ~GridView() override;
    GridView(const GridView&) = delete;
    GridView& operator=(const GridView&) = delete;

    // Rebuilds the meshes of changed chunks (new chunks at once, others up to RebuildsPerFrame a
    // frame, so a blast spreads over frames) and draws every chunk; deltaTime is ignored.
    void Update(float deltaTime) override;

    // The full walk: drawn cells the map no longer holds lose collider and matrix; occupied cells of
    // a drawn kind that are not drawn yet get them. A drawn cell is not looked at again while it
    // stays occupied.
    void Render(const GridMap& grid);
    // The same result when every cell that changed since this view last rendered `grid` is listed
    // (repeats allowed); costs what changed, not what the grid holds.
    void Render(const GridMap& grid, std::span<const Vector3Int> changedCells);

    // Parent of every collider object; missing before the first render.
    GameObject* CollidersObject() const;
    size_t DrawnCellCount() const;
    bool IsDrawn(Vector3Int cell) const;
    // Missing for a cell that is not drawn.
    BoxCollider* ColliderAt(Vector3Int cell) const;
    // The drawn cells of a kind in no set order; a walk over every drawn cell, for checks.
    std::vector<Vector3Int> CellsOf(const std::string& itemId) const;
    // Kinds in the order they first drew.
    std::vector<std::string> Kinds() const;
    // Chunks that ever held drawn cells, and those whose mesh waits for a rebuild.
    size_t ChunkCount() const;
    size_t PendingRebuilds() const { return _dirty.size(); }
    // The material a drawn cell is drawn with; null when the cell is not drawn.
    const std::string* MaterialAt(Vector3Int cell) const;
    // The visible faces of a drawn cell (bit i: +x, -x, +y, -y, +z, -z), 0 when not drawn.
    uint8_t FaceMaskAt(Vector3Int cell) const;

    // Lets the grid tell whether this view is in step with its list of changes.
    uint64_t Serial() const { return _serial; }
    uint64_t LastGridSerial() const { return _lastGridSerial; }
    void SetLastGridSerial(uint64_t serial) { _lastGridSerial = serial; }

    // Colliders are grouped in cubes of this many cells a side under the "Colliders" object, so
    // that removing one touches a small group rather than every collider of the world.
    static constexpr int ColliderGroupSize = 4;
    // Rebuilds of chunks that already have a mesh, per frame.
    static constexpr int RebuildsPerFrame = 8;

private:
    struct Kind;
    struct Drawn;
    struct DrawnCell;
    struct Chunk;

    void EnsureCollidersObject();
    void RemoveCell(Vector3Int cell);
    void AddCell(Vector3Int cell, const GridBlock& record);
    bool Drawable(const GridBlock& record) const;
    uint32_t KindFor(const std::string& itemId);
    GameObject& GroupFor(Vector3Int cell);
    void RefreshFaces(std::span<const Vector3Int> touched);
    void SetFace(DrawnCell& drawn, int face, bool visible);
    Chunk* FindChunk(Vector3Int cell) const;
    Chunk& ChunkFor(Vector3Int cell);
    DrawnCell* FindDrawn(Vector3Int cell) const;
    void MarkDirty(Vector3Int cell);
    void Rebuild(Vector3Int key, Chunk& chunk, IRenderer& renderer);

    Scene& _scene;
    const ItemsList& _itemsList;
    const IBlockDrawRule& _blockDrawRule;
    NullableItem _nullableItem;
    uint64_t _serial;
    uint64_t _lastGridSerial = 0;

    std::vector<std::unique_ptr<Kind>> _kinds;
    std::unordered_map<std::string, uint32_t> _kindIndex;
    // Drawn cells in a dense list, found through chunks of neighbouring cells, so that a cell and
    // its neighbours are looked up in the same few cache lines.
    std::vector<Drawn> _drawn;
    std::unordered_map<Vector3Int, std::unique_ptr<Chunk>> _chunks;
    mutable Chunk* _lastChunk = nullptr;
    mutable Vector3Int _lastChunkKey;
    Ref<GameObject> _collidersObject;
    std::vector<Vector3Int> _touched;
    // Keys of chunks whose mesh is out of date, oldest first.
    std::vector<Vector3Int> _dirty;
    IRenderer* _meshRenderer = nullptr;
    std::vector<ChunkQuad> _quads;
};

}  // namespace vg
