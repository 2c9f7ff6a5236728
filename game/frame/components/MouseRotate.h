// A placeholder component the hub's scene data carries; it does nothing.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class MouseRotate final : public Behaviour {};

}  // namespace vg
