// The small "REC" mark at the top right while a recording is written (F9), on a canvas of its own
// that is kept across scene loads. Built hidden at start, so a recorded run and its replay hold the
// same objects.
#pragma once

namespace vg {
class GameObject;
class Scene;
}  // namespace vg

namespace vg::scenes {

// Inactive until the caller shows it; nothing in it takes the pointer.
GameObject* BuildRecordingMark(Scene& scene);

}  // namespace vg::scenes
