// A platform or prop that moves to an end point and back forever, linearly, over a duration.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class MovingObject final : public Behaviour {
public:
    MovingObject(GameObject* endPoint = nullptr, float duration = 1)
        : _endPoint(endPoint), _duration(duration) {}

    void Start() override;
    const TweenPtr& Motion() const { return _tween; }

private:
    Ref<GameObject> _endPoint;
    float _duration;
    TweenPtr _tween;
};

}  // namespace vg
