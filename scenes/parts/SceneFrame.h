// What every scene carries besides its mode: the loading screen shown while it leaves for another
// scene, the run's one click sound for buttons, and the sound pause while the window is in the
// background (placed once, by the first scene, and kept across loads).
#pragma once

namespace vg {
class Scene;
struct GameServices;
}  // namespace vg

namespace vg::scenes {

// Pieces whose service is missing (a test without sounds or level list) are left out.
void PlaceSceneFrame(Scene& scene, GameServices& services);
// Every button the scene holds so far, shown or hidden, clicks with the shared click sound; a
// builder calls it once its interface is complete.
void AddButtonClickSounds(Scene& scene);

}  // namespace vg::scenes
