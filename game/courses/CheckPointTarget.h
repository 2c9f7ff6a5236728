// Marks a body that completes course checkpoints by touching them (the player).
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class CheckPointTarget final : public Behaviour {};

}  // namespace vg
