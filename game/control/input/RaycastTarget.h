// An interface surface that draws nothing but, while its raycast-target flag is on, catches the
// pointer for the components on its object.
#pragma once

#include "engine/ui/Graphic.h"

namespace vg {

class RaycastTarget final : public Graphic {};

}  // namespace vg
