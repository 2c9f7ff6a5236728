// The camera rig as routers and weapons see it: look, zoom, field of view and offsets.
#pragma once

namespace vg {

class Camera;

class ICameraMovement {
public:
    virtual ~ICameraMovement() = default;
    virtual Camera* CameraMain() const = 0;
    virtual bool FirstPersonPerspective() const = 0;
    // vertical turns about the vertical axis (yaw), horizontal about the horizontal axis (pitch).
    virtual void ChangeRotation(float vertical, float horizontal) = 0;
    virtual void ChangeDistance(float step) = 0;
    virtual void ChangeHorizontalOffset(float value) = 0;
    virtual void ChangeFieldOfView(int fieldOfView) = 0;
    virtual void ResetOffset() = 0;
};

}  // namespace vg
