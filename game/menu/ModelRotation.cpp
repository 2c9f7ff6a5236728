/*
 * Reads the drag direction from the borrowed input every frame and turns the model by it, skipping
 * frames without input, model or drag.
 */
#include "game/menu/ModelRotation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/control/input/IInput.h"

namespace vg {

ModelRotation::ModelRotation(GameObject* model, float rotationSpeed)
    : _rotationSpeed(rotationSpeed), _model(model) {}

void ModelRotation::Update() {
    GameObject* model = _model.Get();
    Vector2 direction;
    if (!_input || !model || !_input->RotateDirection(direction))
        return;
    // At speed 30, a direction.x of 0.5 over a 0.1 second frame gives -0.5 * 30 * 0.1 = -1.5
    // degrees.
    model->transform().Rotate(
        Vector3::Up(), -direction.x * _rotationSpeed * scene().Context().time->DeltaTime(), Space::World);
}

}  // namespace vg
