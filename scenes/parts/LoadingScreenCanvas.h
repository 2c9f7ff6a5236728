// Builds a scene's loading screen: a canvas over everything with one full-screen background per
// destination and a progress bar, driven by a LoadingScreen.
#pragma once

namespace vg {
class Scene;
class LevelList;
class LoadingScreen;
}  // namespace vg

namespace vg::scenes {
LoadingScreen* BuildLoadingScreen(Scene& scene, LevelList& levelList);
}
