// Marks the body that can finish the OnlyUp climb (the player).
#pragma once

#include "engine/scene/Component.h"

namespace vg::onlyup {

class FinishTarget final : public Behaviour {};

}  // namespace vg::onlyup
