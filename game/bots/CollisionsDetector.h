// Ground probes of a bridging bot: whether there is ground under it, and the cell centre under its
// feet where a bridging block goes.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {

class CollisionsDetector final : public Behaviour {
public:
    static constexpr float CollisionDistance = 1.03f;

    void Setup(GameObject* jumpPoint, LayerMask collisionsMask,
               Vector3 collisionSize = Vector3(0.3f, 0.5f, 0.3f));

    Vector3 GroundBlockCenter() const;
    bool GroundExists() const;

private:
    Vector3 _collisionSize{0.3f, 0.5f, 0.3f};
    Ref<GameObject> _jumpPoint;
    LayerMask _collisionsMask;
};

}  // namespace vg
