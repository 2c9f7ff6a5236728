// Marks the body that can finish the Obby (the player).
#pragma once

#include "engine/scene/Component.h"

namespace vg::obby {

class FinishTarget final : public Behaviour {};

}  // namespace vg::obby
