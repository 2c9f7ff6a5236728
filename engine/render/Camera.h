// A perspective camera on a scene object: the view the renderer draws, and the screen rays and
// projections game code asks of it. Pure math, so headless runs answer the same as a window.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class RenderRegistry;

class Camera : public Behaviour {
public:
    static constexpr float DefaultFieldOfView = 60.0f;
    static constexpr const char* MainCameraTag = "MainCamera";

    // Vertical, in degrees; kept within 1..179 where the projection stays meaningful.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }
    // Throws when the planes would not enclose a volume in front of the camera.
    void SetClipPlanes(float nearPlane, float farPlane);
    // The sky: what the frame is cleared to and what distant geometry fades into.
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    // Renderers under this object are drawn over the rest of the frame: a held item in first person
    // reaches further than the body that keeps the camera off a wall, and would vanish into it.
    Transform* ForegroundRoot() const { return _foregroundRoot.Get(); }
    void SetForegroundRoot(Transform* root) { _foregroundRoot = TransformRef(root); }

    // Size of the surface drawn to: the engine's Screen, or its defaults without one.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    // Screen points are pixels with the origin at the bottom-left; viewport points run 0..1.
    // Rays start on the near plane and point away from the camera.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    Ray ViewportPointToRay(Vector2 viewportPoint) const;
    // x, y in pixels (origin bottom-left); z is the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The inverse of WorldToScreenPoint: screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // For the renderer: OpenGL-style matrices (eye space looking down -z, clip depth -1..1).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // The same matrices for a camera that is not a scene object (a fixed view, a tool).
    static Matrix4x4 ViewMatrix(Vector3 position, Quaternion rotation);
    static Matrix4x4 PerspectiveMatrix(float fieldOfView, float aspect, float nearPlane, float farPlane);

    // The first active, enabled camera tagged "MainCamera", else the first active, enabled camera.
    static Camera* Main(Scene& scene);

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float _fieldOfView = DefaultFieldOfView;
    float _nearClipPlane = 0.1f;
    float _farClipPlane = 500.0f;
    Color _backgroundColor = Color::FromRgb(142, 190, 240);
    TransformRef _foregroundRoot;
    RenderRegistry* _registry = nullptr;
};

}  // namespace vg
