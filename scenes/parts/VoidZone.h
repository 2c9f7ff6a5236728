// The void under a world: a death zone some way below its lowest blocks and reaching well beyond its
// edges, so whoever walks off the world or drops through a hole in its floor dies and respawns.
#pragma once

#include "engine/core/Vector.h"

namespace vg {
class GameObject;
class Scene;
}  // namespace vg

namespace vg::scenes {

// How far below the lowest block the void kills, and how far beyond the blocks it reaches.
constexpr float VoidDepth = 12;
constexpr float VoidMargin = 40;

// lo and hi are the lowest and highest cells of the world (inclusive); the void is a flat trigger
// volume centred under them.
GameObject* PlaceVoid(Scene& scene, Vector3Int lo, Vector3Int hi);

}  // namespace vg::scenes
