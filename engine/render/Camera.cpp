/*
 * Converts points between world, viewport and pixel coordinates from the object's transform, the
 * vertical field of view and the surface's aspect, and builds the renderer's matrices from the
 * same values. Between OnEnable and OnDisable the camera is entered in the context's render
 * registry, if there is one, and Main searches that list first for the camera to use.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {
const Screen* ScreenOf(const Camera& camera) {
    return camera.scene().Context().screen;
}
}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // NaN is refused up front because a clamp made of comparisons cannot be relied on to catch it;
    // infinities simply end at a limit.
    if (std::isnan(degrees))
        throw ArgumentOutOfRangeException("fieldOfView");
    _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Written as a negated comparison so that NaN throws too; the same holds for the far plane.
    if (!(nearPlane > 0.0f))
        throw ArgumentOutOfRangeException("nearPlane");
    if (!(farPlane > nearPlane))
        throw ArgumentOutOfRangeException("farPlane");
    _nearClipPlane = nearPlane;
    _farClipPlane = farPlane;
}

int Camera::PixelWidth() const {
    const Screen* s = ScreenOf(*this);
    return s ? s->Width() : Screen::DefaultWidth;
}

int Camera::PixelHeight() const {
    const Screen* s = ScreenOf(*this);
    return s ? s->Height() : Screen::DefaultHeight;
}

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    // Half the view's height at distance 1: about 0.577 for 60 degrees. The viewport centre (0.5,
    // 0.5) then maps to the local direction (0, 0, 1).
    float tanHalf = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * tanHalf * Aspect(),
                  (viewportPoint.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    const Transform& t = transform();
    Quaternion rotation = t.Rotation();
    // local has a depth of exactly 1, so scaling it by the near distance lands on the near plane.
    return Ray(t.Position() + rotation * (local * _nearClipPlane), rotation * local);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    return ViewportPointToRay({screenPoint.x / static_cast<float>(PixelWidth()),
                               screenPoint.y / static_cast<float>(PixelHeight())});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes the transform in reverse, translation first and then rotation, to get camera space
    // with z forward.
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    float tanHalf = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A point on the camera plane has no projection; keep it finite rather than infinite.
    float z = std::fabs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
    float nx = local.x / (z * tanHalf * Aspect());
    float ny = local.y / (z * tanHalf);
    // Depth is the unadjusted local.z, so its sign still tells front from behind. Check it before
    // using x and y: behind the camera the division by a negative z mirrors them.
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float tanHalf = std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    float nx = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    // Multiplying by depth undoes the projection's division. At 90 degrees on 800x600, pixel (800,
    // 300) at depth 5 gives local (6.67, 0, 5); depth 0 gives the camera's own position.
    Vector3 local{nx * tanHalf * Aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Matrix4x4 Camera::ViewMatrix(Vector3 position, Quaternion rotation) {
    // The world is left-handed (z forward); OpenGL's eye space looks down -z, hence the flip.
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::One());
    // The flip is applied after the inverse, in camera space: a point 5 units ahead ends up at z =
    // -5.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::PerspectiveMatrix(float fieldOfView, float aspect, float n, float fa) {
    float f = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 p;
    p.m = {};
    p(0, 0) = f / aspect;
    p(1, 1) = f;
    // These two terms map eye z = -n to depth -1 and z = -fa to depth 1, once divided by w. The -1
    // in the bottom row makes w the distance ahead of the camera.
    p(2, 2) = (fa + n) / (n - fa);
    p(2, 3) = 2.0f * fa * n / (n - fa);
    p(3, 2) = -1.0f;
    return p;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    return ViewMatrix(t.Position(), t.Rotation());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return PerspectiveMatrix(_fieldOfView, Aspect(), _nearClipPlane, _farClipPlane);
}

Camera* Camera::Main(Scene& scene) {
    // Declared outside the branch because cameras may point at it until the loop ends.
    std::vector<Camera*> found;
    const std::vector<Camera*>* cameras = nullptr;
    if (RenderRegistry* registry = scene.Context().renderRegistry) {
        cameras = &registry->Cameras();
    } else {
        found = scene.FindObjectsOfType<Camera>();
        cameras = &found;
    }
    Camera* first = nullptr;
    for (Camera* c : *cameras) {
        // Tested before the tag, so a disabled main camera gives way to an enabled untagged one.
        // The result is null when no camera qualifies.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled())
            continue;
        if (c->gameObject().Tag() == MainCameraTag)
            return c;
        if (!first)
            first = c;
    }
    return first;
}

void Camera::OnEnable() {
    // Remembered so that removal goes to the registry that was joined, without asking the scene
    // again.
    _registry = scene().Context().renderRegistry;
    if (_registry)
        _registry->Add(this);
}

void Camera::OnDisable() {
    if (_registry)
        _registry->Remove(this);
    // Cleared so that the destructor does not remove the camera a second time.
    _registry = nullptr;
}

Camera::~Camera() {
    // Covers a camera destroyed while still entered, which would leave a dangling pointer in the
    // registry.
    if (_registry)
        _registry->Remove(this);
}

}  // namespace vg
