// Marks the body whose arrival a hub portal reacts to (the player's character).
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class PortalTarget final : public Behaviour {};

}  // namespace vg
