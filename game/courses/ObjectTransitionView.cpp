/*
 * Drives a button that moves an object back to the last complete checkpoint. Update asks the
 * points container each frame whether a move is possible and shows or hides the button through its
 * alpha, while a click asks the same container to do the move.
 */
#include "game/courses/ObjectTransitionView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/courses/PointsContainer.h"

namespace vg {

void ObjectTransitionView::Setup(PointsContainer& pointsContainer, Button& executeButton, Transform& object,
                                 CanvasGroup& buttonCanvasGroup) {
    _pointsContainer = Ref<PointsContainer>(&pointsContainer);
    _executeButton = Ref<Button>(&executeButton);
    _object = Ref<GameObject>(&object.gameObject());
    _buttonCanvasGroup = Ref<CanvasGroup>(&buttonCanvasGroup);
    // The component may have been enabled before its button was known, in which case OnEnable
    // found nothing to listen to and has to run again.
    if (IsActiveAndEnabled() && !_listener.Active())
        OnEnable();
}

void ObjectTransitionView::OnEnable() {
    if (Button* button = _executeButton.Get(); button && !_listener.Active())
        _listener = button->OnClick().Listen([this] { OnClick(); });
}

void ObjectTransitionView::OnDisable() {
    _listener.Reset();
}

void ObjectTransitionView::Update() {
    PointsContainer* container = _pointsContainer.Get();
    if (CanvasGroup* group = _buttonCanvasGroup.Get())
        group->SetAlpha(container && container->CanDisplaceObjectToPoint() ? 1 : 0);
}

void ObjectTransitionView::OnClick() {
    PointsContainer* container = _pointsContainer.Get();
    GameObject* object = _object.Get();
    // The offset is 2 units up along y.
    if (container && object)
        container->DisplaceToLastCompletePoint(object->transform(), Vector3(0, CarryHeight, 0));
}

}  // namespace vg
