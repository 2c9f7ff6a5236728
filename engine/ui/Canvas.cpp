#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace vg {

void Canvas::SetConstantScale(float scaleFactor) {
    if (!(scaleFactor > 0))
        throw ArgumentOutOfRangeException("scaleFactor");
    _useReference = false;
    _constantScale = scaleFactor;
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    if (!(resolution.x > 0) || !(resolution.y > 0))
        throw ArgumentOutOfRangeException("resolution");
    _useReference = true;
    _referenceResolution = resolution;
    _match = Mathf::Clamp01(matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    if (_mode == RenderMode::WorldSpace)
        return 1.0f;
    if (!_useReference)
        return _constantScale;
    Vector2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // Blending the exponents keeps a half-way match fair to both axes.
    float logW = std::log2(screen.x / _referenceResolution.x);
    float logH = std::log2(screen.y / _referenceResolution.y);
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
    for (const Transform* t = gameObject().transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>())
            return false;
    return true;
}

EventSystem* Canvas::System() const {
    return gameObject().scene().Context().eventSystem;
}

RectTransform& Canvas::GetRectTransform() const {
    if (auto* r = GetComponent<RectTransform>())
        return *r;
    return *gameObject().AddComponent<RectTransform>();
}

void Canvas::Awake() {
    GetRectTransform();
}

void Canvas::OnEnable() {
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
    OnDisable();
}

}  // namespace vg
