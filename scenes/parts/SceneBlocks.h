// The block world of a scene as scene data for its BlocksRoot: the item catalogue the scene draws
// from, one scene object with a Block per scene block (registered by a GridSetup), the placing
// area, the health bar, the outline preview, and the player's own block parts.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/blocks/BlocksRoot.h"
#include "scenes/parts/CellLayout.h"

namespace vg {

class Scene;
class GameObject;
class ItemTemplates;
struct ItemCatalogue;
class ItemsList;
class IBlock;
class GridBlockDrawRule;
class GridSetup;
class BlockAnimator;
class SoundSource;
class GameSounds;
struct CourseBox;

namespace scenes {

struct PlayerParts;
class GameItems;

// The scene's view of the item catalogue: the run's shared one when the services carry it,
// otherwise one read for this scene alone (tests that build their own services).
class SceneItems final : public Behaviour {
public:
    SceneItems();
    ~SceneItems() override;
    // Reads the catalogue if `shared` has not yet; a damaged file is a DataError naming it.
    static SceneItems* Load(Scene& scene, GameItems* shared);

    ItemsList& Items();
    // The block kind of the id; an unknown id, or one that is no block, is a DataError naming it.
    const IBlock& BlockKind(const std::string& itemId) const;
    const ItemCatalogue& Catalogue() const;
    const GridBlockDrawRule& DrawRule() const;

private:
    std::unique_ptr<GameItems> _own;
    GameItems* _items = nullptr;
};

// The kind that box `index` of a level file names: a fault names the file and the box, whatever the
// catalogue says about it.
const IBlock& LevelBoxKind(const SceneItems& items, const std::string& source, size_t index,
                           const std::string& itemId);
// A level file's boxes painted in order, an empty kind carving, each kind checked as above.
CellLayout PaintLevelBoxes(const std::vector<CourseBox>& boxes, const std::string& source,
                           const SceneItems& items);

// The scene's blocks, one cell each, registered in this order without scene objects of their own;
// cells listed twice are reported by the set-up when it runs. An unknown kind is a DataError naming it.
GridSetup* AddSceneBlocks(Scene& scene, const SceneItems& items,
                          const std::vector<std::pair<Vector3Int, std::string>>& blocks);

// The scene data of a block world: the placing area (a box of areaSize around the origin), the
// set-up, the draw rule and the health bar. A mode root that builds its grid itself takes these.
BlocksRoot::Parts MakeBlockWorldParts(Scene& scene, SceneItems& items, GridSetup& setup, Vector3Int areaSize,
                                      bool canRemoveStartUpBlocks);
// A root over those parts; it waits for the composition order to compose it.
BlocksRoot* AddBlocksRoot(Scene& scene, GameObject& roots, SceneItems& items, GridSetup& setup,
                          Vector3Int areaSize, bool canRemoveStartUpBlocks);

// The player's parts of building: the locked cells of its body, the bridging point under its feet,
// the swing and the place sound; handed to the root together with the camera and the outline.
struct PlayerBlockParts {
    BlockAnimator* animator = nullptr;
    SoundSource* placeSound = nullptr;
    Transform* placePoint = nullptr;
};
PlayerBlockParts AddPlayerBuilding(Scene& scene, const PlayerParts& player, BlocksRoot& root,
                                   const GameSounds* sounds);
// The same, written into parts (the outline, the lock, the camera and the player's own pieces).
PlayerBlockParts AddPlayerBuilding(Scene& scene, const PlayerParts& player, BlocksRoot::Parts& parts,
                                   const GameSounds* sounds);

}  // namespace scenes
}  // namespace vg
