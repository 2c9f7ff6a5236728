// Marks the body that may light dynamite by walking up to it (the player).
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class DynamiteActivateViewTarget final : public Component {};

}  // namespace vg
