// Marks the body whose passing of the Obby's analytics checkpoints is reported (the player).
#pragma once

#include "engine/scene/Component.h"

namespace vg::metrica {

class CheckPointTarget final : public Behaviour {};

}  // namespace vg::metrica
