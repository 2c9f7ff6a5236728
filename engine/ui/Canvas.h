// The root of an interface tree: drawn over the 3D scene in window space (scaled from a reference
// resolution) or placed in the world; registers with the EventSystem while enabled.
#pragma once

#include <cstdint>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace vg {

class EventSystem;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Behaviour {
public:
    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : _mode(mode) {}

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode);
    // Higher orders draw later (on top) and are hit first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Screen-space scaling. Constant: canvas units are pixels times the factor. Reference: the
    // canvas is laid out at the reference resolution and scaled to the window, blending between
    // matching its width (0) and its height (1) logarithmically.
    void SetConstantScale(float scaleFactor);
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight = 0.5f);
    // Window pixels per canvas unit (1 for world-space canvases).
    float ScaleFactor() const;
    // Window size in pixels, from the event system (a default when there is none).
    Vector2 ScreenSize() const;
    // World-space canvases: canvas units to world.
    Matrix4x4 WorldMatrix() const;
    bool IsRoot() const;
    EventSystem* System() const;
    RectTransform& GetRectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderMode _mode;
    int _sortingOrder = 0;
    bool _useReference = false;
    float _constantScale = 1;
    Vector2 _referenceResolution{1280, 720};
    float _match = 0.5f;
    EventSystem* _registeredWith = nullptr;
    // IsRoot as of an event-system revision: asked for every rect and canvas each frame.
    mutable uint64_t _rootRevision = ~uint64_t{0};
    mutable bool _root = true;
};

}  // namespace vg
