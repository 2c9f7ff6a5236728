// The game's sound effects by name, and the recipe the engine synthesises each from.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/ClipSynth.h"

namespace vg {

namespace Sounds {
inline constexpr const char* Place = "place";
inline constexpr const char* Break = "break";
inline constexpr const char* Hit = "hit";
// The player's own shot struck someone.
inline constexpr const char* HitMarker = "hitmarker";
inline constexpr const char* Swing = "swing";
inline constexpr const char* Shoot = "shoot";
inline constexpr const char* Explosion = "explosion";
inline constexpr const char* Click = "click";
inline constexpr const char* Pickup = "pickup";
inline constexpr const char* Footstep = "footstep";
inline constexpr const char* Jump = "jump";
inline constexpr const char* Land = "land";
}  // namespace Sounds

const std::map<std::string, ClipRecipe, std::less<>>& SoundRecipes();

}  // namespace vg
