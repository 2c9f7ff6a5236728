/*
 * Wires up one scene's block world and hands it to the frame loop. Setup stores the scene data,
 * Initialize adds the item list and the optional router factory, and Compose then builds
 * everything, so the calls must come in that order. The factory decides the shape of the result:
 * with one, rules and a router are made and the player's parts become mandatory; without one, only
 * the grid, its view, the health bar and the communication exist. The objects built refer to each
 * other by plain reference while this root owns them.
 */
#include "game/blocks/BlocksRoot.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Scene.h"
#include "game/blocks/BlockGrid.h"
#include "game/blocks/BlockHealthView.h"
#include "game/blocks/BlockRouterFactory.h"
#include "game/blocks/BlockRules.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/BoxGridAvailableArea.h"
#include "game/blocks/GridSetup.h"
#include "game/blocks/GridView.h"
#include "game/blocks/IBlockRouter.h"
#include "game/blocks/LockForPlaceBlocks.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/control/camera/CameraMovement.h"
#include "game/frame/composition/GameLoopGroup.h"
#include "game/items/ItemsList.h"

namespace vg {

BlocksRoot::BlocksRoot() = default;
// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them. Members die in reverse order of declaration: the router goes first and
// the grid last, after the objects that refer to it.
BlocksRoot::~BlocksRoot() = default;

void BlocksRoot::Setup(Parts parts) {
    _parts = std::move(parts);
    // The handles are made from the stored copy, since the argument has just been moved from.
    // Compose reads these nodes through the handles, so one destroyed in between shows up as null.
    _gridAvailableArea = Ref<BoxGridAvailableArea>(_parts.gridAvailableArea);
    _gridSetup = Ref<GridSetup>(_parts.gridSetup);
    _healthViewRoot = Ref<GameObject>(_parts.healthViewRoot);
    _blockPlacePoint = _parts.blockPlacePoint;
    _cameraPivot = _parts.cameraPivot;
    _character = _parts.character;
    _lockForPlaceBlocks = Ref<LockForPlaceBlocks>(_parts.lockForPlaceBlocks);
    _outlineBlockView = Ref<OutlineBlockView>(_parts.outlineBlockView);
    _cameraMovement = Ref<CameraMovement>(_parts.cameraMovement);
}

void BlocksRoot::Initialize(ItemsList& itemlist, BlockRouterFactory* factory) {
    _itemsList = &itemlist;
    _factory = factory;
}

void BlocksRoot::Compose() {
    BoxGridAvailableArea* area = _gridAvailableArea.Get();
    GridSetup* gridSetup = _gridSetup.Get();
    if (!_itemsList)
        throw InvalidOperationException("Need initialize");
    // Checked before anything is built, because these are dereferenced whether or not the scene
    // has a router.
    if (!area || !gridSetup || !_parts.blockDrawRule)
        throw NullReferenceException("BlocksRoot needs its available area, grid setup and draw rule");

    _grid = std::make_unique<BlockGrid>(area);
    _gridView = std::make_unique<GridView>(scene(), *_itemsList, *_parts.blockDrawRule);
    _healthView =
        std::make_unique<BlockHealthView>(_healthViewRoot.Get(), _parts.blockHealth, _parts.breakingEffect);
    _blocksCommunication = std::make_unique<BlocksCommunication>(*_grid, *_gridView, *_healthView,
                                                                 _parts.canRemoveStartUpBlocks);

    OutlineBlockView* outline = _outlineBlockView.Get();
    // The player's nodes are checked here, before the scene's blocks are uploaded; the parts only
    // the router needs are checked further down.
    if (_factory) {
        Transform* character = _character.Get();
        LockForPlaceBlocks* lock = _lockForPlaceBlocks.Get();
        if (!character || !lock || !outline)
            throw NullReferenceException("BlocksRoot needs the player, its lock and the outline to build");
        _rules = std::make_unique<BlockRules>(*character, *_grid, *lock, BlockPlaceDistance);
    }
    // Without a factory the outline may be missing, which is why it is tested again.
    if (outline)
        outline->Init(_grid.get());
    gridSetup->Initialize(_blocksCommunication.get(), _itemsList);
    // Uploading places blocks through the communication, so the grid, view and health bar must
    // already exist.
    gridSetup->UploadBlocks();

    std::vector<IGameLoop*> loops;
    if (_factory) {
        Transform* placePoint = _blockPlacePoint.Get();
        Transform* pivot = _cameraPivot.Get();
        CameraMovement* camera = _cameraMovement.Get();
        if (!placePoint || !pivot || !camera || !_parts.blockAnimator || !_parts.blockPlaceSoundSource)
            throw NullReferenceException(
                "BlocksRoot needs the place point, camera pivot, camera, swing "
                "and place sound to build its router");
        _router = _factory->Create(*_itemsList, *_rules, *_blocksCommunication, *outline, *placePoint, *pivot,
                                   *_parts.blockAnimator, _parts.placeBlock, *camera,
                                   *_parts.blockPlaceSoundSource);
        loops.push_back(_router.get());
    }
    // The router runs ahead of the view and the health bar, so they see its changes within the
    // same frame.
    loops.push_back(_gridView.get());
    loops.push_back(_healthView.get());
    _gameLoop = std::make_unique<GameLoopGroup>(std::move(loops));
}

}  // namespace vg
