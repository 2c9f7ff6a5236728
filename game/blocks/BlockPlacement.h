// The steps both of the player's block routers share: the aiming ray, the selected block, the
// outline preview, placing on the aimed face or by bridging from the feet, digging and the pick delay.
#pragma once

#include <string>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace vg {

class Block;
class BlocksCommunication;
class Camera;
class Hand;
class IBlock;
class IBlockRules;
class ICameraMovement;
class IInventory;
class IPick;
class ItemsList;
class MobileInteractiveArea;
class OutlineBlockView;
struct EngineContext;

class BlockPlacement {
public:
    static constexpr float PlaceBlockSearchDistance = 100.0f;

    // Everything is borrowed for the scene's life; scene nodes are held through weak handles.
    struct Parts {
        IBlockRules* rules = nullptr;
        BlocksCommunication* blocksCommunication = nullptr;
        ICameraMovement* cameraMovement = nullptr;
        IInventory* inventory = nullptr;
        const ItemsList* itemsList = nullptr;
        OutlineBlockView* outlineView = nullptr;
        Transform* blockPlacePoint = nullptr;
        Transform* cameraPivot = nullptr;
        Hand* hand = nullptr;
        LayerMask layerMask;
        // On touch, the look area: only fingers that went down on it aim, not a tap on the hotbar or
        // a button. Null follows every touch.
        MobileInteractiveArea* lookArea = nullptr;
    };
    explicit BlockPlacement(const Parts& parts);

    // The engine services of the camera's scene; missing without a camera.
    EngineContext* Context() const;
    // The frame time since the last frame, 0 without a scene clock.
    float FrameTime() const;
    // Counts the pick delay down; a delay below zero rests at zero.
    void TickPickDelay();
    // A pick is in hand and its delay has run out: restarts the delay and gives the pick.
    bool TryStartDig(const IPick*& pick);

    // The ray outline first, the bridging outline when the ray finds no place.
    void RenderOutline();
    void HideOutline();

    // Places the selected block on the aimed face, or bridging from the feet when that fails.
    // withInteractable: an interactable block brings its object and trigger flag.
    bool TryPlace(bool withInteractable, std::string& placedId);
    // Damages the aimed block within reach; true when it broke. position and id tell what was hit.
    bool TryRemoveBlock(Vector3& removePosition, std::string& id, int damage);

    // The point the bridging step k lies at: the place point moved k units towards the pointer,
    // turned with the camera.
    Vector3 NearPositionPlace(int k) const;
    // Follows the pointer each frame: the mouse, or the last touch on a touch screen.
    void TrackPointer();
    Vector2 PointerPosition() const;

private:
    struct Target {
        Vector3 point, normal;
    };
    bool TryGetBlockItem(const IBlock*& item) const;
    bool TryGetBlock(const IBlock*& item, const Block*& block) const;
    bool AimingRay(Vector3& origin, Vector3& direction) const;
    bool PositionPlace(Target& target) const;
    bool TryFindBlockPosition(Vector3& position) const;
    bool TryRenderOutlineWithRay();
    void RenderBridgingOutline();
    bool TryPlaceBlock(bool withInteractable, const IBlock& item, const Block& block);
    bool TryPlaceBlockNear(const IBlock& item, const Block& block);

    Parts _parts;
    Ref<OutlineBlockView> _outlineView;
    TransformRef _blockPlacePoint, _cameraPivot;
    Ref<Hand> _hand;
    float _currentPickDelay = 0;
    Ref<MobileInteractiveArea> _lookArea;
    Vector2 _lastTouch;
    bool _touchedLast = false;
};

}  // namespace vg
