// The block world's composition root: builds the grid, its view, the health bar, the communication,
// the placing rules and the block router from its mode's factory, registers the scene's blocks, and
// drives the router, the view and the health bar every frame in that order.
#pragma once

#include <memory>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/frame/composition/CompositeRoot.h"

namespace vg {

class BlockGrid;
class BlockHealthView;
class BlockRouterFactory;
class BlockRules;
class BlocksCommunication;
class BoxGridAvailableArea;
class CameraMovement;
class GridSetup;
class GridView;
class IBlockAnimation;
class IBlockDrawRule;
class IBlockRouter;
class IFillImage;
class ISoundSource;
class ItemsList;
class LockForPlaceBlocks;
class OutlineBlockView;

class BlocksRoot final : public LoopingCompositeRoot {
public:
    static constexpr float BlockPlaceDistance = 5.0f;

    // Scene data. The area, the set-up and the draw rule are always needed; the rest only by a
    // scene whose player builds (a root without a factory builds no router).
    struct Parts {
        BoxGridAvailableArea* gridAvailableArea = nullptr;
        GridSetup* gridSetup = nullptr;
        // Borrowed from the catalogue, which outlives the scene.
        const IBlockDrawRule* blockDrawRule = nullptr;
        GameObject* healthViewRoot = nullptr;
        // Lives on the health bar's object.
        IFillImage* blockHealth = nullptr;
        TemplatePtr breakingEffect;
        bool canRemoveStartUpBlocks = true;

        Transform* blockPlacePoint = nullptr;
        Transform* cameraPivot = nullptr;
        Transform* character = nullptr;
        LockForPlaceBlocks* lockForPlaceBlocks = nullptr;
        OutlineBlockView* outlineBlockView = nullptr;
        LayerMask placeBlock;
        // Components of the player: the swing and the place sound.
        IBlockAnimation* blockAnimator = nullptr;
        CameraMovement* cameraMovement = nullptr;
        ISoundSource* blockPlaceSoundSource = nullptr;
    };

    BlocksRoot();
    ~BlocksRoot() override;

    void Setup(Parts parts);
    const Parts& GetParts() const { return _parts; }
    // Called by the mode root before this root is composed; both are borrowed for the scene's life.
    // A scene whose blocks are only scenery passes no factory.
    void Initialize(ItemsList& itemlist, BlockRouterFactory* factory);
    void Compose() override;

    // Missing before Compose.
    BlocksCommunication* GetBlocksCommunication() const { return _blocksCommunication.get(); }
    GridView* View() const { return _gridView.get(); }
    const BlockRules* Rules() const { return _rules.get(); }
    IBlockRouter* Router() const { return _router.get(); }

private:
    Parts _parts;
    Ref<BoxGridAvailableArea> _gridAvailableArea;
    Ref<GridSetup> _gridSetup;
    Ref<GameObject> _healthViewRoot;
    TransformRef _blockPlacePoint, _cameraPivot, _character;
    Ref<LockForPlaceBlocks> _lockForPlaceBlocks;
    Ref<OutlineBlockView> _outlineBlockView;
    Ref<CameraMovement> _cameraMovement;
    ItemsList* _itemsList = nullptr;
    BlockRouterFactory* _factory = nullptr;

    std::unique_ptr<BlockGrid> _grid;
    std::unique_ptr<GridView> _gridView;
    std::unique_ptr<BlockHealthView> _healthView;
    std::unique_ptr<BlocksCommunication> _blocksCommunication;
    std::unique_ptr<BlockRules> _rules;
    std::unique_ptr<IBlockRouter> _router;
};

}  // namespace vg
