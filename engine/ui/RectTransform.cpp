/*
 * Works out where an interface element lies by resolving its parent first and then applying its
 * own anchors, pivot, offset and scale. Resolve and RootCanvas keep their results together with
 * the event system's revision and reuse them while that number stays the same. Setters report a
 * changed value through Assign, and WatchPlace registers for changes on the transform that also
 * affect placement. The rectangle and point queries are all built on Resolve.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace vg {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// The transform holds a raw pointer to this watcher, so it must be withdrawn before the object
// goes.
RectTransform::~RectTransform() {
    if (_watching)
        transform().RemoveWatcher(const_cast<RectTransform*>(this));
}

void RectTransform::Assign(Vector2& field, Vector2 value) {
    if (field == value)
        return;
    field = value;
    EventSystem::MarkChangedFor(*this);
}

// The size delta is negative because the anchors already span the parent. With left 10, right 30
// and a centred pivot, the width delta is -40 and the x offset is 5 - 15 = -10.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-(left + right), -(bottom + top)});
    // The pivot sits at its fraction of the inset rectangle: shift by the margins' imbalance.
    SetAnchoredPosition({left * (1 - _pivot.x) - right * _pivot.x, bottom * (1 - _pivot.y) - top * _pivot.y});
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(anchoredPosition);
    SetSizeDelta(size);
}

// Registers once, however often it is called, and records the current values so that
// OnTransformChanged has something to compare with.
void RectTransform::WatchPlace() const {
    if (_watching)
        return;
    _watching = true;
    const Transform& t = transform();
    _watchedParent = t.Parent();
    _watchedScale = t.LocalScale();
    _watchedLayer = gameObject().Layer();
    transform().AddWatcher(const_cast<RectTransform*>(this));
}

void RectTransform::OnTransformChanged() {
    const Transform& t = transform();
    if (t.Parent() == _watchedParent && t.LocalScale() == _watchedScale &&
        gameObject().Layer() == _watchedLayer)
        return;
    _watchedParent = t.Parent();
    _watchedScale = t.LocalScale();
    _watchedLayer = gameObject().Layer();
    EventSystem::MarkChangedFor(*this);
}

// Looks at the direct parent only: a parent without a RectTransform counts as none, even if one
// lies further up.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = gameObject().transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    EventSystem* system = scene().Context().eventSystem;
    if (system && _rootRevision == system->Revision() &&
        (!_root.Expired() && !(_root && _root->IsDestroyed())))
        return _root.Get();
    // The walk goes on to the top and each canvas found replaces the last, which leaves the
    // outermost.
    Canvas* root = nullptr;
    for (const Transform* t = &gameObject().transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    if (system) {
        WatchPlace();
        _root = root;
        _rootRevision = system->Revision();
    }
    return root;
}

// Without an event system there is no revision to check against, so the placement is computed on
// each call.
RectTransform::Placement RectTransform::Resolve() const {
    EventSystem* system = scene().Context().eventSystem;
    if (system && _resolvedRevision == system->Revision())
        return _resolved;
    Placement p = ResolveNow();
    if (system) {
        WatchPlace();
        _resolved = p;
        _resolvedRevision = system->Revision();
    }
    return p;
}

RectTransform::Placement RectTransform::ResolveNow() const {
    Canvas* canvas = GetComponent<Canvas>();
    RectTransform* parent = ParentRect();
    if (canvas && canvas->IsRoot()) {
        Placement p;
        if (canvas->Mode() == RenderMode::ScreenSpaceOverlay) {
            // The root fills the window; canvas units are window pixels over the scale factor.
            p.size = canvas->ScreenSize() / canvas->ScaleFactor();
            p.pivot = Mul(p.size, _pivot);
        } else {
            // Other canvas modes put the origin of canvas space at the root's pivot.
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
    // The parent's rectangle about its own pivot, before scaling.
    Rect pr{Mul(up.size, -parent->_pivot), Mul(up.size, Vector2{1, 1} - parent->_pivot)};
    Vector2 aMin = pr.Point(_anchorMin);
    Vector2 aMax = pr.Point(_anchorMax);
    Placement p;
    p.size = aMax - aMin + _sizeDelta;
    // For a parent 200 wide with a centred pivot, anchors 0.25 and 0.75 lie at -50 and 50. A size
    // delta of 20 gives a width of 120, and a centred pivot has its reference at 0.
    Vector2 reference = aMin + Mul(aMax - aMin, _pivot);
    p.pivot = up.pivot + Mul(up.scale, reference + _anchoredPosition);
    Vector3 s = gameObject().transform().LocalScale();
    // Scale is carried separately and size stays unscaled, so children anchor to the unscaled
    // rectangle.
    p.scale = Mul(up.scale, {s.x, s.y});
    return p;
}

Rect RectTransform::ToCanvas(const Placement& p, Vector2 pivot) {
    Vector2 a = p.pivot + Mul(p.scale, Mul(p.size, -pivot));
    Vector2 b = p.pivot + Mul(p.scale, Mul(p.size, Vector2{1, 1} - pivot));
    // A negative scale swaps the corners, so they are put back in order.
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

// Undoes the placement: pixels to canvas units, then relative to the pivot, then divided by the
// scale. On false, localPoint is left untouched.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    Canvas* canvas = RootCanvas();
    if (!canvas || canvas->Mode() != RenderMode::ScreenSpaceOverlay)
        return false;
    Placement p = Resolve();
    // A zero scale flattens the element, so no local point can be recovered.
    if (p.scale.x == 0 || p.scale.y == 0)
        return false;
    Vector2 canvasPoint = screenPoint / canvas->ScaleFactor();
    Vector2 d = canvasPoint - p.pivot;
    localPoint = {d.x / p.scale.x, d.y / p.scale.y};
    return true;
}

}  // namespace vg
