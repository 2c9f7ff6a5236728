/*
 * Scales the speed by frame time, so turning does not depend on frame rate.
 */
#include "game/frame/components/Rotate.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace vg {

void Rotate::Update() {
    float degrees = rotationSpeed * scene().Context().time->DeltaTime();
    // The order matters: each turn moves the axes the next one uses.
    if (_axes._Y)
        transform().Rotate(Vector3::Up(), degrees, Space::Self);
    if (_axes._Z)
        transform().Rotate(Vector3::Forward(), degrees, Space::Self);
    if (_axes._X)
        transform().Rotate(Vector3::Right(), degrees, Space::Self);
}

}  // namespace vg
