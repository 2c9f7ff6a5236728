/*
 * Synthesises one clip per recipe up front, so later requests are lookups by name that share the
 * stored clip instead of building another.
 */
#include "game/frame/audio/GameSounds.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "game/frame/audio/SoundRecipes.h"
#include "game/frame/audio/SoundSource.h"

namespace vg {

GameSounds::GameSounds() {
    for (const auto& [name, recipe] : SoundRecipes())
        _clips.emplace(name, ClipSynth::Make(name, recipe));
}

std::shared_ptr<const AudioClip> GameSounds::Clip(std::string_view name) const {
    auto it = _clips.find(name);
    if (it == _clips.end())
        throw ArgumentException("Unknown sound: " + std::string(name));
    return it->second;
}

SoundSource* GameSounds::AddSource(GameObject& owner, std::string_view name) const {
    // The clip lookup runs before the component is added, so an unknown name throws and leaves the
    // owner unchanged.
    auto* emitter = owner.AddComponent<AudioSource>(Clip(name));
    return owner.AddComponent<SoundSource>(emitter);
}

}  // namespace vg
