// The player's cursor, crosshair and controls in every mode: with keyboard and mouse the crosshair
// shows and the cursor is captured while aiming in first person or zooming; an open shop or
// inventory frees the cursor and stops turning, fighting and building; a BedWars win stops every
// control. It also captures the cursor while the right button looks around in third person, and
// Esc lets it go until the next click in the view (and opens the scene's pause panel).
// Inert until the mode's root hands it the routers.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class BlockInputRouter;
class CameraMovement;
class CombatInputRouter;
class IMovementRouter;
class ITeamList;
class Image;
class InventoryView;
class Shop;

class CursorPresenter final : public Behaviour {
public:
    // Scene data: the shop and the inventory view may be null (always free), the crosshair too.
    struct Parts {
        CameraMovement* cameraMovement = nullptr;
        Shop* shop = nullptr;
        InventoryView* inventory = nullptr;
        Image* crosshair = nullptr;
        // Whether the pointer is over the interface (a click there keeps the cursor free).
        std::function<bool()> mouseOverUI;
        // Other panels that free the cursor (a pause panel); empty where the scene has none.
        std::function<bool()> panelOpen;
        // Esc: opens the scene's pause or settings panel; empty where the scene has none.
        std::function<void()> onEscape;
    };
    void Setup(Parts parts);

    // Any of the routers but the movement one may be null.
    void Initialize(ITeamList* teamList, IMovementRouter* movementInputRouter,
                    BlockInputRouter* blockInputRouter, CombatInputRouter* combatInputRouter);
    bool Initialized() const { return _initialized; }
    bool CrosshairShown() const { return _lastNeedCrosshair; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool KeyboardAndMouse() const;
    void SetActiveCrosshair(bool value);
    // The one place the cursor's state is decided.
    void ApplyCursor();

    Ref<CameraMovement> _cameraMovement;
    Ref<Shop> _shop;
    Ref<InventoryView> _inventory;
    Ref<Image> _crosshair;
    std::function<bool()> _mouseOverUI;
    std::function<bool()> _panelOpen;
    std::function<void()> _onEscape;

    ITeamList* _teamList = nullptr;
    IMovementRouter* _movement = nullptr;
    BlockInputRouter* _blockInputRouter = nullptr;
    CombatInputRouter* _combatInputRouter = nullptr;
    bool _lastNeedCrosshair = false;
    bool _initialized = false;
    bool _won = false;
    // Esc let the cursor go; the next click in the view takes it again.
    bool _released = false;
};

}  // namespace vg
