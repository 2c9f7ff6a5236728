#include "scenes/SceneCatalogue.h"

#include "engine/Engine.h"

namespace vg::scenes {
void RegisterAll(Engine&) {}
}  // namespace vg::scenes
