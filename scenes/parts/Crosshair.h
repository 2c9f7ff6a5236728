// The aiming mark at the middle of the screen: a small white cross with a dark edge, under every
// panel. Hidden until the cursor presenter shows it.
#pragma once

namespace vg {
class Image;
class Scene;
}  // namespace vg

namespace vg::scenes {

Image* BuildCrosshair(Scene& scene);

}  // namespace vg::scenes
