/*
 * Builds the recipe table on the first call and hands out the same one from then on. GameSounds
 * walks it once to synthesise its clips, so a sound added here needs only a name in Sounds and an
 * entry in the table.
 */
#include "game/frame/audio/SoundRecipes.h"

namespace vg {

const std::map<std::string, ClipRecipe, std::less<>>& SoundRecipes() {
    using L = ClipLayer;
    // A function-local static is built once, even when threads race to the first call. The map
    // orders entries by name, not as written, and of two entries with the same name it keeps only
    // one, with no error.
    static const std::map<std::string, ClipRecipe, std::less<>> recipes = {
        {Sounds::Place,
         {0.09f, {L::Sweep(220, 110, 1, 0.002f, 0.025f), L::Noise(11, 0.2f, 0.6f, 0.001f, 0.01f)}, 0.7f}},
        {Sounds::Break,
         {0.28f,
          {L::Noise(23, 0.35f, 1, 0.002f, 0.08f, 0.008f), L::Sweep(300, 80, 0.4f, 0.002f, 0.06f)},
          0.7f}},
        {Sounds::Hit,
         {0.15f, {L::Sweep(150, 60, 1, 0.002f, 0.04f), L::Noise(37, 0.5f, 0.7f, 0.001f, 0.015f)}, 0.75f}},
        {Sounds::HitMarker, {0.07f, {L::Tone(1250, 1, 0, 0.03f), L::Tone(1900, 0.7f, 0.03f, 0.035f)}, 0.5f}},
        {Sounds::Swing, {0.22f, {L::Whoosh(41, 1)}, 0.5f}},
        {Sounds::Shoot,
         {0.3f, {L::Noise(53, 0.8f, 1, 0.0005f, 0.03f), L::Sweep(120, 40, 0.8f, 0.002f, 0.08f)}, 0.85f}},
        {Sounds::Explosion,
         {1.3f, {L::Noise(67, 0.05f, 1, 0.005f, 0.35f), L::Sweep(80, 30, 0.6f, 0.005f, 0.3f)}, 0.9f}},
        {Sounds::Click, {0.035f, {L::Sweep(1800, 1800, 1, 0.0005f, 0.006f)}, 0.5f}},
        {Sounds::Pickup, {0.16f, {L::Tone(880, 1, 0, 0.08f), L::Tone(1320, 1, 0.075f, 0.08f)}, 0.5f}},
        {Sounds::Footstep,
         {0.07f, {L::Noise(79, 0.12f, 1, 0.002f, 0.015f), L::Sweep(90, 70, 0.5f, 0.002f, 0.02f)}, 0.35f}},
        // A soft push off the ground, and a duller thud on landing.
        {Sounds::Jump,
         {0.12f, {L::Noise(83, 0.15f, 0.6f, 0.004f, 0.03f), L::Sweep(180, 260, 0.5f, 0.004f, 0.04f)}, 0.4f}},
        {Sounds::Land,
         {0.12f, {L::Noise(89, 0.08f, 1, 0.002f, 0.03f), L::Sweep(110, 55, 0.7f, 0.002f, 0.04f)}, 0.55f}},
    };
    return recipes;
}

}  // namespace vg
