/*
 * Decides each frame whether the cursor is captured. Update combines the look control, the Esc
 * release, the interface and any open panel, and Apply records the result and passes it to the
 * input.
 */
#include "game/control/input/LookCursorLock.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/control/camera/CameraMovement.h"

namespace vg {

void LookCursorLock::Setup(CameraMovement& camera, std::function<bool()> mouseOverUI,
                           std::function<bool()> panelOpen, std::function<void()> onEscape) {
    _camera = Ref<CameraMovement>(&camera);
    _mouseOverUI = std::move(mouseOverUI);
    _panelOpen = std::move(panelOpen);
    _onEscape = std::move(onEscape);
}

void LookCursorLock::Update() {
    Input* input = scene().Context().input;
    if (!input)
        return;
    bool overUI = _mouseOverUI && _mouseOverUI();
    if (input->GetKeyDown(KeyCode::Escape)) {
        // Stays set across frames, so holding the right button or being in first person does not
        // recapture the cursor until a click outside the interface.
        _released = true;
        if (_onEscape)
            _onEscape();
    } else if (!overUI && (input->GetMouseButtonDown(Input::MouseLeft) ||
                           input->GetMouseButtonDown(Input::MouseRight))) {
        _released = false;
    }
    CameraMovement* camera = _camera.Get();
    bool looking = input->GetMouseButton(Input::MouseRight) || (camera && camera->FirstPersonPerspective());
    // A captured cursor sits at the window centre, so it is only over the interface if the
    // interface is there; it is freed then as well.
    Apply(looking && !_released && !overUI && !(_panelOpen && _panelOpen()));
}

// Frees the cursor, since Update no longer runs to do so once this is disabled.
void LookCursorLock::OnDisable() {
    Apply(false);
}

void LookCursorLock::Apply(bool captured) {
    _captured = captured;
    if (Input* input = scene().Context().input)
        input->SetLockState(captured ? CursorLockMode::Locked : CursorLockMode::None);
}

}  // namespace vg
