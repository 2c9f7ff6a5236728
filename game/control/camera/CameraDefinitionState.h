// One view of the camera rig (first or third person): distance, limits, offsets and field of view.
#pragma once

#include "engine/core/Vector.h"
#include "game/frame/components/FloatRange.h"

namespace vg {

class CameraDefinitionState {
public:
    CameraDefinitionState(float distanceToTarget, float maxDistance, int defaultFieldOfView,
                          int sprintFieldOfView, FloatRange floatRotationRange, Vector3 targetOffset,
                          Vector3 cameraOffset, float startPitch = 0);

    // The two views every mode uses.
    static CameraDefinitionState FirstPerson();
    static CameraDefinitionState ThirdPerson();

    float DistanceToTarget() const { return _distanceToTarget; }
    // A negative distance raises ArgumentOutOfRangeException("distance").
    void SetDistanceToTarget(float distance);
    float MaxDistance() const { return _maxDistance; }
    const FloatRange& RotationRangeVertical() const { return _rotationRangeVertical; }
    int DefaultFieldOfView() const { return _defaultFieldOfView; }
    int SprintFieldOfView() const { return _sprintFieldOfView; }
    Vector3 TargetOffset() const { return _targetOffset; }
    Vector3 CameraOffset() const { return _cameraOffset; }
    void SetCameraOffsetX(float x) { _cameraOffset.x = x; }
    void ResetOffset() { _cameraOffset = _defaultCameraOffset; }
    // Degrees below the horizon the view starts at, when the scene begins in this view.
    float StartPitch() const { return _startPitch; }

private:
    float _distanceToTarget;
    float _maxDistance;
    int _defaultFieldOfView;
    int _sprintFieldOfView;
    FloatRange _rotationRangeVertical;
    Vector3 _targetOffset;
    Vector3 _cameraOffset;
    Vector3 _defaultCameraOffset;
    float _startPitch;
};

}  // namespace vg
