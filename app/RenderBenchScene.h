// A rendering load for measuring frames per second: rolling terrain of about the asked number of
// blocks in the game's block world, all in view of a camera above it.
#pragma once

namespace vg {
class Scene;
}

namespace vg::scenes {
void BuildRenderBenchScene(Scene& scene, long blocks);
}
