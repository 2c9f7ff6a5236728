/*
 * Finds where the player aims, draws the outline there, and places or damages blocks through
 * BlocksCommunication. PositionPlace and TryFindBlockPosition cast the ray from AimingRay, the
 * first for placing and the second for removing. When the ray gives no usable spot, outline and
 * placing fall back to points that NearPositionPlace steps off from the place point towards the
 * pointer. The owner calls TrackPointer before the pointer is read, and TickPickDelay regularly,
 * or a started delay would never run out.
 */
#include "game/blocks/BlockPlacement.h"

#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/blocks/Block.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/blocks/GridExtensions.h"
#include "game/blocks/IBlockRules.h"
#include "game/blocks/OutlineBlockView.h"
#include "game/control/camera/ICameraMovement.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/items/Hand.h"
#include "game/items/ItemExtensions.h"
#include "game/items/ItemsList.h"
#include "game/items/inventory/IInventory.h"

namespace vg {

namespace {
// What the selected slot must be able to give up; the router takes the same count after a
// placement.
constexpr int InventoryBlockCount = 1;
}

BlockPlacement::BlockPlacement(const Parts& parts)
    : _parts(parts),
      _outlineView(parts.outlineView),
      _blockPlacePoint(parts.blockPlacePoint),
      _cameraPivot(parts.cameraPivot),
      _hand(parts.hand),
      _lookArea(parts.lookArea) {
    // The look area is not required, as TrackPointer has a branch for its absence.
    if (!parts.rules || !parts.blocksCommunication || !parts.cameraMovement || !parts.inventory ||
        !parts.itemsList || !parts.outlineView || !parts.blockPlacePoint || !parts.cameraPivot || !parts.hand)
        throw NullReferenceException(
            "A block router needs its rules, blocks, camera, inventory, items, "
            "outline, place point, pivot and hand");
}

// Looked up on each call, so a change of main camera is followed. Without a camera the frame time
// is 0, the pointer falls back to the last touch or (0, 0), and rays fail.
EngineContext* BlockPlacement::Context() const {
    Camera* camera = _parts.cameraMovement->CameraMain();
    return camera ? &camera->scene().Context() : nullptr;
}

float BlockPlacement::FrameTime() const {
    EngineContext* context = Context();
    return context && context->time ? context->time->DeltaTime() : 0.0f;
}

// The delay may pass below zero and is set back to 0 on the next call: 0.25 s with frames of 0.1 s
// goes about 0.15, 0.05, -0.05, 0. TryStartDig asks only whether it is above 0, so values at or
// below zero count as ready.
void BlockPlacement::TickPickDelay() {
    if (_currentPickDelay < 0)
        _currentPickDelay = 0;
    else
        _currentPickDelay -= FrameTime();
}

bool BlockPlacement::TryStartDig(const IPick*& pick) {
    pick = nullptr;
    Hand* hand = _hand.Get();
    // The delay is tested last, so pick may be set even when the result is false; use it only
    // after true.
    if (!hand || !ItemExtensions::TryConvertTo<IPick>(&hand->CurrentItem(), pick) || _currentPickDelay > 0)
        return false;
    _currentPickDelay = pick->DigDelay();
    return true;
}

void BlockPlacement::TrackPointer() {
    EngineContext* context = Context();
    if (!context || !context->input)
        return;
    const Input& input = *context->input;
    if (input.TouchCount() > 0) {
        // A mouse that acts as a finger reports its touch at the pointer, so this holds for it too.
        if (!_parts.lookArea) {
            // Without a look area the last touch in the list is the pointer. With one, the area
            // picks the touch, and if it has none the mouse or touch choice stays as it was.
            _lastTouch = input.GetTouch(input.TouchCount() - 1).position;
            _touchedLast = true;
        } else if (MobileInteractiveArea* area = _lookArea.Get(); area && area->NewestTouch(_lastTouch)) {
            _touchedLast = true;
        }
    } else if (input.MouseDelta() != Vector2(0, 0)) {
        // The mouse takes over only when it moves; after a finger lifts, its last position remains
        // the pointer until then.
        _touchedLast = false;
    }
}

Vector2 BlockPlacement::PointerPosition() const {
    if (_touchedLast)
        return _lastTouch;
    EngineContext* context = Context();
    return context && context->input ? context->input->MousePosition() : Vector2(0, 0);
}

bool BlockPlacement::AimingRay(Vector3& origin, Vector3& direction) const {
    Camera* camera = _parts.cameraMovement->CameraMain();
    if (!camera)
        return false;
    // First person aims through the centre of the view, (960, 540) for a camera of 1920 by 1080
    // pixels; otherwise the pointer aims.
    Vector2 screenPoint = _parts.cameraMovement->FirstPersonPerspective()
                              ? Vector2(static_cast<float>(camera->PixelWidth()) * 0.5f,
                                        static_cast<float>(camera->PixelHeight()) * 0.5f)
                              : PointerPosition();
    Ray ray = camera->ScreenPointToRay(screenPoint);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

bool BlockPlacement::PositionPlace(Target& target) const {
    EngineContext* context = Context();
    Vector3 origin, direction;
    if (!context || !context->physics || !AimingRay(origin, direction))
        return false;
    RaycastHit hit;
    // Triggers take part in the cast and are then refused, so a trigger in front blocks placing
    // instead of letting the ray reach the surface behind it.
    if (!context->physics->Raycast(origin, direction, PlaceBlockSearchDistance, hit, _parts.layerMask,
                                   QueryTriggers::Collide) ||
        !hit.collider || hit.collider->IsTrigger())
        return false;
    target = {hit.point, hit.normal};
    return true;
}

// The result lies behind the face that was hit: a hit at (3, 1.2, 5.5) with normal (1, 0, 0) gives
// (2.5, 1.2, 5.5). Unlike PositionPlace, this accepts a trigger whose object has a Block, so such
// a block can be dug.
bool BlockPlacement::TryFindBlockPosition(Vector3& position) const {
    EngineContext* context = Context();
    Vector3 origin, direction;
    if (!context || !context->physics || !AimingRay(origin, direction))
        return false;
    RaycastHit hit;
    if (!context->physics->Raycast(origin, direction, PlaceBlockSearchDistance, hit, _parts.layerMask,
                                   QueryTriggers::Collide) ||
        !hit.collider || !hit.collider->gameObject().GetComponent<Block>())
        return false;
    // Half a unit inside the hit face: a point of the hit block's own cell.
    position = hit.point - hit.normal * 0.5f;
    return true;
}

bool BlockPlacement::TryGetBlockItem(const IBlock*& item) const {
    item = nullptr;
    IInventory& inventory = *_parts.inventory;
    int slot = inventory.SelectedSlotIndex();
    // Asked before the item is looked up: a slot that cannot give up one item yields neither an
    // outline nor a placement.
    if (!inventory.CanRemove(slot, InventoryBlockCount))
        return false;
    const IItem* found = nullptr;
    return _parts.itemsList->TryGetItemById(inventory.ItemIdBy(slot), found) &&
           ItemExtensions::TryConvertTo<IBlock>(found, item);
}

bool BlockPlacement::TryGetBlock(const IBlock*& item, const Block*& block) const {
    block = nullptr;
    if (!TryGetBlockItem(item))
        return false;
    // The Block comes from the item's template, so its size is known before anything is placed. An
    // item without a template fails here, with item already set.
    block = item->BlockTemplate() ? item->BlockTemplate()->Inspect<Block>() : nullptr;
    return block != nullptr;
}

// Gives the point k units from the place point in the pointer's direction. A pointer 30 pixels off
// in x and 40 in y gives (0.6, 0, 0.8), so with no pivot yaw k = 2 adds (1.2, 0, 1.6). The
// pointer's distance in pixels does not matter. Without a camera or pivot each k gives the place
// point itself.
Vector3 BlockPlacement::NearPositionPlace(int k) const {
    Transform* placePoint = _blockPlacePoint.Get();
    Transform* pivot = _cameraPivot.Get();
    Camera* camera = _parts.cameraMovement->CameraMain();
    if (!placePoint)
        return Vector3(0, 0, 0);
    Vector3 p = placePoint->Position();
    if (!camera || !pivot)
        return p;
    Vector3 s = camera->WorldToScreenPoint(p);
    Vector2 m = PointerPosition();
    // Screen x becomes world x and screen y becomes world z, which keeps the step level.
    Vector3 d(m.x - s.x, 0, m.y - s.y);
    // A pointer on the place point has no direction, and normalising a length of nearly 0 would be
    // meaningless; the step becomes zero.
    d = d.Magnitude() <= 0.00001f ? Vector3(0, 0, 0) : d.Normalized();
    // Only the pivot's yaw is used, so the direction follows its heading while its tilt cannot
    // lift the step off the level.
    d = Quaternion::Euler(0, pivot->EulerAngles().y, 0) * d;
    return p + d * static_cast<float>(k);
}

void BlockPlacement::HideOutline() {
    if (OutlineBlockView* outline = _outlineView.Get())
        outline->Disable();
}

bool BlockPlacement::TryRenderOutlineWithRay() {
    OutlineBlockView* outline = _outlineView.Get();
    const IBlock* item = nullptr;
    if (!outline)
        return false;
    if (!TryGetBlockItem(item)) {
        outline->Disable();
        return false;
    }
    const Block* block = item->BlockTemplate() ? item->BlockTemplate()->Inspect<Block>() : nullptr;
    if (!block)
        return false;
    Target target;
    if (!PositionPlace(target)) {
        outline->Disable();
        return false;
    }
    Vector3 scale = outline->Box().transform().LocalScale();
    if (_parts.rules->CanPlace(target.point, scale) && outline->TryRender(target.point, block->Size()))
        return true;
    // A hit point lies on the border between two cells and may count as the occupied one, so the
    // second try is one unit out along the normal: for the face x = 2 with normal (-1, 0, 0) the
    // tries are x = 2, then x = 1.
    Vector3 across = target.point + target.normal;
    if (_parts.rules->CanPlace(across, scale) && outline->TryRender(across, block->Size()))
        return true;
    outline->Disable();
    return false;
}

void BlockPlacement::RenderBridgingOutline() {
    OutlineBlockView* outline = _outlineView.Get();
    const IBlock* item = nullptr;
    const Block* block = nullptr;
    if (!outline)
        return;
    if (!TryGetBlockItem(item)) {
        outline->Disable();
        return;
    }
    block = item->BlockTemplate() ? item->BlockTemplate()->Inspect<Block>() : nullptr;
    if (!block)
        return;
    // Nearest first, stopping at the first point that fits. A distance of 2.5 tries 1 and 2 units;
    // one below 1 tries nothing.
    for (int k = 1; static_cast<float>(k) <= _parts.rules->PlaceDistance(); ++k)
        if (outline->TryRenderNear(NearPositionPlace(k), block->Size()))
            return;
}

void BlockPlacement::RenderOutline() {
    if (!TryRenderOutlineWithRay())
        RenderBridgingOutline();
}

bool BlockPlacement::TryPlaceBlock(bool withInteractable, const IBlock& item, const Block& block) {
    Target target;
    if (!PositionPlace(target))
        return false;
    TemplatePtr interactableObject;
    bool triggerCollider = false;
    const IInteractableBlock* interactable = nullptr;
    // Unless the caller asks for the interactable object, such a block is placed without it and as
    // a non-trigger.
    if (withInteractable && ItemExtensions::TryConvertTo<IInteractableBlock>(&item, interactable)) {
        interactableObject = interactable->InteractableObject();
        triggerCollider = interactable->TriggerCollider();
    }
    BlocksCommunication& blocks = *_parts.blocksCommunication;
    Vector3 size = block.Size().ToVector3();
    // The same two points in the same order as the outline; the first that both the rules and
    // TryPlace accept ends the search.
    for (Vector3 point : {target.point, target.point + target.normal})
        if (_parts.rules->CanPlace(point, size) &&
            blocks.TryPlace(block, point, item.Id(), item.Health(), false, nullptr, interactableObject,
                            triggerCollider, false))
            return true;
    return false;
}

bool BlockPlacement::TryPlaceBlockNear(const IBlock& item, const Block& block) {
    // The rules set only the reach here; whether a point will do is left to TryPlaceNear.
    for (int k = 1; static_cast<float>(k) <= _parts.rules->PlaceDistance(); ++k)
        if (_parts.blocksCommunication->TryPlaceNear(block, NearPositionPlace(k), item.Id(), item.Health()))
            return true;
    return false;
}

bool BlockPlacement::TryPlace(bool withInteractable, std::string& placedId) {
    const IBlock* item = nullptr;
    const Block* block = nullptr;
    if (!TryGetBlock(item, block))
        return false;
    // The near search runs only after the ray attempt has failed, and placedId is written only on
    // success.
    if (!TryPlaceBlock(withInteractable, *item, *block) && !TryPlaceBlockNear(*item, *block))
        return false;
    placedId = item->Id();
    return true;
}

bool BlockPlacement::TryRemoveBlock(Vector3& removePosition, std::string& id, int damage) {
    // Cleared first, so a miss leaves no position or id from an earlier call.
    removePosition = Vector3(0, 0, 0);
    id.clear();
    Vector3 target;
    if (!TryFindBlockPosition(target))
        return false;
    BlocksCommunication& blocks = *_parts.blocksCommunication;
    // The ray hits colliders, not grid cells, so the grid must confirm a block there before its id
    // is read or damage is applied.
    if (!blocks.HasBlockIn(target) || !_parts.rules->CanRemove(target))
        return false;
    removePosition = target;
    // Read before the blow, since a broken block is no longer there to be asked.
    id = blocks.BlockIdIn(target);
    blocks.ApplyDamage(target, damage);
    // False can also mean that the block was hit and survived; removePosition and id are set in
    // that case.
    return !blocks.HasBlockIn(target);
}

}  // namespace vg
