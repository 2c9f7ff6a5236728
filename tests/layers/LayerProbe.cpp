// Compiled by the layer checks with a game-side target's include paths: the engine and game
// headers must be found, a backend header must not.
#include "engine/scene/Scene.h"
#include "game/frame/composition/CompositeRoot.h"

#ifdef VG_PROBE_BACKEND
#include "backends/gl/RendererGl.h"
#endif
