/*
 * Starts one tween towards where the end point is at Start; without a runner or end point nothing
 * moves.
 */
#include "game/frame/components/MovingObject.h"

#include "engine/scene/Scene.h"

namespace vg {

void MovingObject::Start() {
    TweenRunner* tweens = scene().Context().tweens;
    if (!tweens || !_endPoint)
        return;
    _tween = tweens->MovePosition(transform(), _endPoint->transform().Position(), _duration);
    _tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace vg
