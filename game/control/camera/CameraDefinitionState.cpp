#include "game/control/camera/CameraDefinitionState.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace vg {

CameraDefinitionState::CameraDefinitionState(float distanceToTarget, float maxDistance,
                                             int defaultFieldOfView, int sprintFieldOfView,
                                             FloatRange floatRotationRange, Vector3 targetOffset,
                                             Vector3 cameraOffset, float startPitch)
    : _distanceToTarget(distanceToTarget),
      _maxDistance(std::max(distanceToTarget, maxDistance)),
      _defaultFieldOfView(defaultFieldOfView),
      _sprintFieldOfView(sprintFieldOfView),
      _rotationRangeVertical(floatRotationRange),
      _targetOffset(targetOffset),
      _cameraOffset(cameraOffset),
      _defaultCameraOffset(cameraOffset),
      _startPitch(std::clamp(startPitch, floatRotationRange.Min(), floatRotationRange.Max())) {}

CameraDefinitionState CameraDefinitionState::FirstPerson() {
    return CameraDefinitionState(0, 7, 60, 70, FloatRange(-85, 85), Vector3(0, 0.9f, 0), Vector3(0, 0, 0));
}

CameraDefinitionState CameraDefinitionState::ThirdPerson() {
    // The pivot over the head and the view tipped down, so the body sits low in the picture and the
    // platform a jump lands on shows above it.
    return CameraDefinitionState(7, 7, 60, 70, FloatRange(-70, 80), Vector3(0, 1.5f, 0), Vector3(0, 0, 0),
                                 14);
}

void CameraDefinitionState::SetDistanceToTarget(float distance) {
    if (distance < 0)
        throw ArgumentOutOfRangeException("distance");
    _distanceToTarget = distance;
}

}  // namespace vg
