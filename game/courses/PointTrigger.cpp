/*
 * Marks a checkpoint as complete when an object carrying a CheckPointTarget enters its trigger,
 * and turns its flag green. Other colliders are ignored, and entering again changes nothing
 * further.
 */
#include "game/courses/PointTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/courses/CheckPointTarget.h"

namespace vg {

void PointTrigger::Setup(MeshRenderer* flag, Vector3 cameraRotate) {
    _flag = Ref<MeshRenderer>(flag);
    _cameraRotate = cameraRotate;
}

void PointTrigger::Execute() {
    _complete = true;
    if (MeshRenderer* flag = _flag.Get())
        flag->SetColor(Color(0, 1, 0, 1));
}

void PointTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().GetComponent<CheckPointTarget>())
        Execute();
}

}  // namespace vg
