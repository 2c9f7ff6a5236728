/*
 * Works out each frame whether the player is aiming, using a panel or has won, and sets the
 * crosshair, the camera's turning, the routers and the cursor to match. Setup gives it the scene's
 * objects and Initialize the routers, before which Update does nothing. Update settles
 * _lastNeedCrosshair first, because ApplyCursor reads it to decide on capture.
 */
#include "game/services/CursorPresenter.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/blocks/BlockInputRouter.h"
#include "game/combat/teams/CombatInputRouter.h"
#include "game/combat/teams/ITeam.h"
#include "game/control/camera/CameraMovement.h"
#include "game/control/input/StandaloneInput.h"
#include "game/control/movement/BedWarsMovementRouter.h"
#include "game/control/movement/IMovementRouter.h"
#include "game/items/inventory/InventoryView.h"
#include "game/items/shop/Shop.h"

namespace vg {

void CursorPresenter::Setup(Parts parts) {
    _cameraMovement = Ref<CameraMovement>(parts.cameraMovement);
    _shop = Ref<Shop>(parts.shop);
    _inventory = Ref<InventoryView>(parts.inventory);
    _crosshair = Ref<Image>(parts.crosshair);
    _mouseOverUI = std::move(parts.mouseOverUI);
    _panelOpen = std::move(parts.panelOpen);
    _onEscape = std::move(parts.onEscape);
    SetActiveCrosshair(false);
}

void CursorPresenter::Initialize(ITeamList* teamList, IMovementRouter* movementInputRouter,
                                 BlockInputRouter* blockInputRouter, CombatInputRouter* combatInputRouter) {
    _teamList = teamList;
    _movement = movementInputRouter;
    _blockInputRouter = blockInputRouter;
    _combatInputRouter = combatInputRouter;
    _initialized = true;
}

void CursorPresenter::Awake() {
    SetActiveCrosshair(false);
}

// False until a movement router is given, and for an input other than StandaloneInput; the
// crosshair then stays hidden and ApplyCursor does nothing.
bool CursorPresenter::KeyboardAndMouse() const {
    return _movement && dynamic_cast<StandaloneInput*>(&_movement->Input()) != nullptr;
}

void CursorPresenter::SetActiveCrosshair(bool value) {
    // The crosshair only ever shows with keyboard and mouse.
    _lastNeedCrosshair = value && KeyboardAndMouse();
    if (Image* crosshair = _crosshair.Get())
        crosshair->gameObject().SetActive(_lastNeedCrosshair);
}

void CursorPresenter::Update() {
    if (!_initialized)
        return;
    CameraMovement* camera = _cameraMovement.Get();
    if (_teamList && _teamList->PlayerWin()) {
        // Every frame of the win: nothing turns, walks, fights or builds any more.
        _won = true;
        SetActiveCrosshair(false);
        if (camera)
            camera->SetActiveRotation(false);
        // Only the BedWars router is switched off here; for another kind the cast gives null and
        // movement is left as it is.
        if (auto* bedWars = dynamic_cast<BedWarsMovementRouter*>(_movement))
            bedWars->SetActive(false);
        if (_combatInputRouter)
            _combatInputRouter->SetActive(false);
        if (_blockInputRouter)
            _blockInputRouter->SetActive(false);
        ApplyCursor();
        return;
    }
    Shop* shop = _shop.Get();
    InventoryView* inventory = _inventory.Get();
    const bool free = !shop || !inventory || (!shop->Opened() && !inventory->Opened());
    // In first person with shop and inventory closed, free and need are both true. Opening the
    // shop makes both false unless the player is zooming, and that change switches turning,
    // fighting and building off below.
    const bool need = (free && camera && camera->FirstPersonPerspective()) ||
                      (_combatInputRouter && _combatInputRouter->Zooming());
    if (need != _lastNeedCrosshair) {
        SetActiveCrosshair(need);
        if (camera)
            camera->SetActiveRotation(free);
        if (_combatInputRouter)
            _combatInputRouter->SetActive(free);
        if (_blockInputRouter)
            _blockInputRouter->SetActive(free);
    }
    ApplyCursor();
}

void CursorPresenter::ApplyCursor() {
    Input* input = scene().Context().input;
    if (!input || !KeyboardAndMouse())
        return;
    const bool overUI = _mouseOverUI && _mouseOverUI();
    // The release lasts over later frames until a click outside the interface. After a win Esc
    // still releases the cursor but no longer calls _onEscape.
    if (input->GetKeyDown(KeyCode::Escape)) {
        _released = true;
        if (_onEscape && !_won)
            _onEscape();
    } else if (!overUI && (input->GetMouseButtonDown(Input::MouseLeft) ||
                           input->GetMouseButtonDown(Input::MouseRight))) {
        _released = false;
    }
    Shop* shop = _shop.Get();
    InventoryView* inventory = _inventory.Get();
    const bool panel =
        (shop && shop->Opened()) || (inventory && inventory->Opened()) || (_panelOpen && _panelOpen());
    // Aiming captures it; so does looking around with the right button held in third person.
    const bool looking = _lastNeedCrosshair || input->GetMouseButton(Input::MouseRight);
    // In third person with nothing open, holding the right button makes looking true, so the
    // cursor is locked and hidden; letting go makes it false, and the cursor is confined to the
    // window and visible again.
    const bool captured = !_won && looking && !_released && !overUI && !panel;
    input->SetLockState(captured ? CursorLockMode::Locked : CursorLockMode::Confined);
    input->SetCursorVisible(!captured);
}

// Gives the cursor back, since a disabled component gets no more updates that could free it.
void CursorPresenter::OnDisable() {
    if (Input* input = scene().Context().input) {
        input->SetLockState(CursorLockMode::None);
        input->SetCursorVisible(true);
    }
}

}  // namespace vg
