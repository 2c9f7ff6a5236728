// A trigger volume that kills whatever character enters it (the void under a course, lava).
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class DeathZone final : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vg
