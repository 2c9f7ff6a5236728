// Keeps its object on a target's world position every frame (effects riding on a character).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace vg {

class FollowTarget final : public Behaviour {
public:
    explicit FollowTarget(GameObject* target = nullptr) : _target(target) {}
    void SetTarget(GameObject* target) { _target = target; }

    void Update() override;

private:
    Ref<GameObject> _target;
};

}  // namespace vg
