/*
 * Holds a canvas's mode, order and scaling, and works out its scale factor on request from the
 * current screen size. Setters mark the event system changed, and the cached answer to whether
 * this is a root canvas holds only for one revision of that system. Enabling registers the canvas
 * there, and disabling or destroying it undoes this.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void Canvas::SetMode(RenderMode mode) {
    // Setting the same value again returns early, so it does not mark anything changed.
    if (mode == _mode)
        return;
    _mode = mode;
    EventSystem::MarkChangedFor(*this);
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder)
        return;
    _sortingOrder = order;
    EventSystem::MarkChangedFor(*this);
}

void Canvas::SetConstantScale(float scaleFactor) {
    // The negated test also refuses NaN, as do those for the reference resolution.
    if (!(scaleFactor > 0))
        throw ArgumentOutOfRangeException("scaleFactor");
    _useReference = false;
    _constantScale = scaleFactor;
    EventSystem::MarkChangedFor(*this);
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    if (!(resolution.x > 0) || !(resolution.y > 0))
        throw ArgumentOutOfRangeException("resolution");
    _useReference = true;
    _referenceResolution = resolution;
    _match = Mathf::Clamp01(matchWidthOrHeight);
    EventSystem::MarkChangedFor(*this);
}

float Canvas::ScaleFactor() const {
    if (_mode == RenderMode::WorldSpace)
        return 1.0f;
    if (!_useReference)
        return _constantScale;
    Vector2 screen = ScreenSize();
    // A window without area would break the logarithms below, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // Blending the exponents keeps a half-way match fair to both axes.
    float logW = std::log2(screen.x / _referenceResolution.x);
    float logH = std::log2(screen.y / _referenceResolution.y);
    // A 2560x720 window against a 1280x720 reference has logs 1 and 0; a match of 0.5 gives 2 to
    // the power 0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * _match);
}

Vector2 Canvas::ScreenSize() const {
    EventSystem* system = System();
    return system ? system->ScreenSize() : EventSystem::DefaultScreenSize;
}

Matrix4x4 Canvas::WorldMatrix() const {
    return gameObject().transform().LocalToWorldMatrix();
}

bool Canvas::IsRoot() const {
    EventSystem* system = System();
    if (system && _rootRevision == system->Revision())
        return _root;
    _root = true;
    // Starts at the parent, as the canvas's own component must not count, and stops at the first
    // canvas above. With no event system nothing is cached and the walk is repeated on each call.
    for (const Transform* t = gameObject().transform().Parent(); t && _root; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>())
            _root = false;
    if (system) {
        // A move under another canvas must be seen.
        GetRectTransform().WatchPlace();
        _rootRevision = system->Revision();
    }
    return _root;
}

EventSystem* Canvas::System() const {
    return gameObject().scene().Context().eventSystem;
}

RectTransform& Canvas::GetRectTransform() const {
    // Adds the component when it is missing, so callers can rely on a reference even before Awake
    // has run.
    if (auto* r = GetComponent<RectTransform>())
        return *r;
    return *gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() {
    GetRectTransform();
}

void Canvas::OnEnable() {
    // The system is remembered so that OnDisable unregisters from the one that was joined,
    // whatever the scene's context holds by then.
    _registeredWith = System();
    if (_registeredWith)
        _registeredWith->RegisterCanvas(this);
}

void Canvas::OnDisable() {
    if (_registeredWith)
        _registeredWith->UnregisterCanvas(this);
    _registeredWith = nullptr;
}

void Canvas::OnDestroy() {
    // Harmless if the canvas was disabled before, because OnDisable clears the remembered system.
    OnDisable();
    EventSystem::MarkChangedFor(*this);
}

}  // namespace vg
