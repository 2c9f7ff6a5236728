// The game's sound clips, synthesised once at start from the recipe table and shared by every
// scene. A feature that makes a noise asks for a sound source by name: AddSource(owner, "hit").
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/ClipSynth.h"

namespace vg {

class GameObject;
class SoundSource;

class GameSounds {
public:
    // Synthesises every clip of SoundRecipes().
    GameSounds();

    // Throws ArgumentException naming the sound when there is no such sound.
    std::shared_ptr<const AudioClip> Clip(std::string_view name) const;
    // An emitter with the named clip on `owner`, and the sound source that plays it.
    SoundSource* AddSource(GameObject& owner, std::string_view name) const;
    const ClipSet& Clips() const { return _clips; }

private:
    ClipSet _clips;
};

}  // namespace vg
