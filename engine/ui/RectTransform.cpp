#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace vg {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits at its fraction of the inset rectangle: shift by the margins' imbalance.
    _anchoredPosition = {left * (1 - _pivot.x) - right * _pivot.x, bottom * (1 - _pivot.y) - top * _pivot.y};
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    _anchorMin = _anchorMax = _pivot = anchor;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = size;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = gameObject().transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = &gameObject().transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    return root;
}

RectTransform::Placement RectTransform::Resolve() const {
    Canvas* canvas = GetComponent<Canvas>();
    RectTransform* parent = ParentRect();
    if (canvas && canvas->IsRoot()) {
        Placement p;
        if (canvas->Mode() == RenderMode::ScreenSpaceOverlay) {
            // The root fills the window; canvas units are window pixels over the scale factor.
            p.size = canvas->ScreenSize() / canvas->ScaleFactor();
            p.pivot = Mul(p.size, _pivot);
        } else {
            p.size = _sizeDelta;
            p.pivot = {0, 0};
        }
        return p;
    }
    if (!parent) {
        Placement p;
        p.size = _sizeDelta;
        p.pivot = _anchoredPosition;
        Vector3 s = gameObject().transform().LocalScale();
        p.scale = {s.x, s.y};
        return p;
    }
    Placement up = parent->Resolve();
    Rect pr{Mul(up.size, -parent->_pivot), Mul(up.size, Vector2{1, 1} - parent->_pivot)};
    Vector2 aMin = pr.Point(_anchorMin);
    Vector2 aMax = pr.Point(_anchorMax);
    Placement p;
    p.size = aMax - aMin + _sizeDelta;
    Vector2 reference = aMin + Mul(aMax - aMin, _pivot);
    p.pivot = up.pivot + Mul(up.scale, reference + _anchoredPosition);
    Vector3 s = gameObject().transform().LocalScale();
    p.scale = Mul(up.scale, {s.x, s.y});
    return p;
}

Rect RectTransform::ToCanvas(const Placement& p, Vector2 pivot) {
    Vector2 a = p.pivot + Mul(p.scale, Mul(p.size, -pivot));
    Vector2 b = p.pivot + Mul(p.scale, Mul(p.size, Vector2{1, 1} - pivot));
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Rect RectTransform::LocalRect() const {
    Vector2 size = Resolve().size;
    return {Mul(size, -_pivot), Mul(size, Vector2{1, 1} - _pivot)};
}

Rect RectTransform::CanvasRect() const {
    return ToCanvas(Resolve(), _pivot);
}

float RectTransform::CanvasScale() const {
    Canvas* canvas = RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Rect RectTransform::ScreenRect() const {
    Rect r = CanvasRect();
    float k = CanvasScale();
    return {r.min * k, r.max * k};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Canvas* canvas = RootCanvas();
    if (!canvas || canvas->Mode() != RenderMode::ScreenSpaceOverlay)
        return false;
    Placement p = Resolve();
    if (p.scale.x == 0 || p.scale.y == 0)
        return false;
    Vector2 canvasPoint = screenPoint / canvas->ScaleFactor();
    Vector2 d = canvasPoint - p.pivot;
    localPoint = {d.x / p.scale.x, d.y / p.scale.y};
    return true;
}

}  // namespace vg
