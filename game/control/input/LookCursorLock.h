// The desktop cursor while playing with keyboard and mouse: captured (hidden, only its motion
// counts) while the mouse looks, that is while the right button is held or the view is first
// person, and free over the interface and while a panel is open. Esc lets it go until the next
// click in the view; a scene with a pause panel hears the Esc too.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vg {

class CameraMovement;

class LookCursorLock final : public Behaviour {
public:
    // panelOpen answers whether a panel (inventory, settings) is open; onEscape opens the scene's
    // pause or settings panel. Either may be empty where the scene has none.
    void Setup(CameraMovement& camera, std::function<bool()> mouseOverUI,
               std::function<bool()> panelOpen = {}, std::function<void()> onEscape = {});

    bool Captured() const { return _captured; }

    void Update() override;
    void OnDisable() override;

private:
    void Apply(bool captured);

    Ref<CameraMovement> _camera;
    std::function<bool()> _mouseOverUI;
    std::function<bool()> _panelOpen;
    std::function<void()> _onEscape;
    bool _released = false;
    bool _captured = false;
};

}  // namespace vg
