// Base of the widgets the pointer operates (buttons, toggles, sliders): the interactable flag,
// the canvas groups' say, and the colour tint of its target graphic per state.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace vg {

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Own flag and every canvas group above.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void ApplyTint();

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pressed = false, _hovered = false;
};

}  // namespace vg
