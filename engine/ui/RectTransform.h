// Placement of an interface element inside its parent's rectangle: anchors, pivot, anchored
// position and size, resolved against the canvas, which scales it to the window. A resolved
// placement is kept until the interface changes.
#pragma once

#include <cstdint>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace vg {

class Canvas;

class RectTransform final : public Component, private ITransformWatcher {
public:
    RectTransform() = default;
    ~RectTransform() override;

    // Anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right).
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 v) { Assign(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Assign(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Assign(_anchorMin, min);
        Assign(_anchorMax, max);
    }
    // The point the element is placed and scaled about, as a fraction of its own rectangle.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { Assign(_pivot, v); }
    // Pivot offset from the anchor reference point (the pivot's place between the anchors).
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { Assign(_anchoredPosition, v); }
    // Size beyond the distance between the anchors (the plain size when both anchors meet).
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { Assign(_sizeDelta, v); }
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Fixed size at one anchor point of the parent, pivot on the same point.
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

    // Own rectangle about the pivot, in canvas units.
    Rect LocalRect() const;
    Vector2 Size() const { return Resolve().size; }
    // Rectangle in the root canvas's units (screen-space: from the window's bottom-left corner).
    Rect CanvasRect() const;
    // Rectangle in window pixels (screen-space canvases).
    Rect ScreenRect() const;
    // Window pixel point to a point relative to the pivot in this element's units; false when the
    // element is not on a canvas that can map it.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    RectTransform* ParentRect() const;
    // The outermost canvas above (or on) this element, or null.
    Canvas* RootCanvas() const;
    // Canvas units to window pixels.
    float CanvasScale() const;

    // From now on a change of this element's parent, scale or layer counts as an interface
    // change (done when it is first resolved).
    void WatchPlace() const;

private:
    struct Placement {
        Vector2 pivot;        // pivot point in root canvas units
        Vector2 scale{1, 1};  // accumulated local scale
        Vector2 size;
    };
    Placement Resolve() const;
    Placement ResolveNow() const;
    static Rect ToCanvas(const Placement& p, Vector2 pivot);
    void Assign(Vector2& field, Vector2 value);
    // The transform moves every frame on world-space canvases; only what layout and hit tests
    // read counts.
    void OnTransformChanged() override;

    static constexpr uint64_t Never = ~uint64_t{0};
    mutable uint64_t _resolvedRevision = Never;
    mutable Placement _resolved;
    mutable uint64_t _rootRevision = Never;
    mutable Ref<Canvas> _root;
    mutable bool _watching = false;
    mutable const Transform* _watchedParent = nullptr;
    mutable Vector3 _watchedScale{1, 1, 1};
    mutable int _watchedLayer = 0;

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
};

}  // namespace vg
