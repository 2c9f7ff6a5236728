/*
 * Wires up the hub scene in two steps: Setup stores the scene references, and Compose later checks
 * them and starts the objects behind them. The walk input made in Compose is owned here and lent
 * to the model rotations and the router factory, so it has to exist first. The movement root
 * follows, since the cursor presenter takes the router from it, and the portals come last.
 */
#include "game/menu/MainMenuRoot.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/control/input/ButtonTrackingArea.h"
#include "game/control/input/IInput.h"
#include "game/control/input/Joystick.h"
#include "game/control/input/MobileInteractiveArea.h"
#include "game/control/input/WalkInput.h"
#include "game/control/movement/MainMenuMovementRouterFactory.h"
#include "game/control/movement/MovementRoot.h"
#include "game/menu/ModelRotation.h"
#include "game/menu/PortialContainer.h"
#include "game/services/CursorPresenter.h"

namespace vg {

// Both are defined here because _input is a unique_ptr to IInput, which the header only declares;
// destroying it needs the full type included above.
MainMenuRoot::MainMenuRoot() = default;
MainMenuRoot::~MainMenuRoot() = default;

void MainMenuRoot::Setup(Parts parts) {
    _movementRoot = Ref<MovementRoot>(parts.movementRoot);
    _modelRotation = Ref<ModelRotation>(parts.modelRotation);
    _customizationModelRotation = Ref<ModelRotation>(parts.customizationModelRotation);
    _portalSpawnPosition = Ref<GameObject>(parts.portalSpawnPosition);
    _portalContainer = std::move(parts.portalContainer);
    _cursorPresenter = Ref<CursorPresenter>(parts.cursorPresenter);
    _modesPanel = Ref<GameObject>(parts.modesPanel);
    _bedWarsTargetMode = Ref<GameObject>(parts.bedWarsTargetMode);
    _sandboxTargetMode = Ref<GameObject>(parts.sandboxTargetMode);
    _onlyUpTargetMode = Ref<GameObject>(parts.onlyUpTargetMode);
    _obbyTargetMode = Ref<GameObject>(parts.obbyTargetMode);
    _mobileUi = Ref<GameObject>(parts.mobileUi);
    _movementJoystick = Ref<Joystick>(parts.movementJoystick);
    _mobileInteractiveArea = Ref<MobileInteractiveArea>(parts.mobileInteractiveArea);
    _jump = Ref<ButtonTrackingArea>(parts.jump);
    _mobile = parts.mobile;
}

void MainMenuRoot::Compose() {
    MovementRoot* movementRoot = _movementRoot.Get();
    if (!movementRoot)
        throw NullReferenceException("_movementRoot");
    GameObject* modesPanel = _modesPanel.Get();
    GameObject* bedWars = _bedWarsTargetMode.Get();
    GameObject* sandbox = _sandboxTargetMode.Get();
    GameObject* onlyUp = _onlyUpTargetMode.Get();
    GameObject* obby = _obbyTargetMode.Get();
    // One check covers all five objects, so the exception names _modesPanel whichever of them is
    // null. They are dereferenced for the portals further down.
    if (!modesPanel || !bedWars || !sandbox || !onlyUp || !obby)
        throw NullReferenceException("_modesPanel");
    if (!_portalContainer)
        throw NullReferenceException("portal container template");

    WalkInputParts input;
    input.mobileUi = _mobileUi.Get();
    input.movementJoystick = _movementJoystick.Get();
    input.mobileInteractiveArea = _mobileInteractiveArea.Get();
    input.jump = _jump.Get();
    input.mobileInput = _mobile;
    _input = CreateWalkInput(scene().Context(), input, StepChangeDistanceCamera);
    // Either rotation may be absent. The input is only lent, so it must live as long as they
    // update.
    for (const Ref<ModelRotation>* rotation : {&_modelRotation, &_customizationModelRotation})
        if (ModelRotation* r = rotation->Get())
            r->Initialize(*_input);
    MainMenuMovementRouterFactory factory(*_input);
    movementRoot->Initialize(factory);
    // The router is asked for only after Initialize has handed over the factory.
    if (CursorPresenter* presenter = _cursorPresenter.Get())
        presenter->Initialize(nullptr, movementRoot->MovementRouter(), nullptr, nullptr);

    GameObject* spawn = _portalSpawnPosition.Get();
    // Without a spawn position the container is made with a null transform instead of failing.
    GameObject* portals = _portalContainer->InstantiateLocal(scene(), spawn ? &spawn->transform() : nullptr);
    auto* container = portals->GetComponent<PortialContainer>();
    if (!container)
        throw InvalidOperationException("The portal template has no PortialContainer");
    container->Initialize(*modesPanel, *bedWars, *sandbox, *onlyUp, *obby);
    _portals = Ref<GameObject>(portals);
}

}  // namespace vg
