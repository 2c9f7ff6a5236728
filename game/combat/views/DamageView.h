// Writes each hit's damage to the log, for tuning fights.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class DamageView final : public Behaviour {
public:
    void Render(int damage);
};

}  // namespace vg
