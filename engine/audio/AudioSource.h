// A sound emitter on a scene object: one clip, played from the start on the engine's audio system.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vg {

class AudioClip;
class AudioSystem;

class AudioSource final : public Behaviour {
public:
    explicit AudioSource(std::shared_ptr<const AudioClip> clip = nullptr) : _clip(std::move(clip)) {}

    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Restarts the clip; silent when the scene has no audio system or the source has no clip.
    void Play();
    void Stop();
    int PlayCount() const { return _plays; }

    void OnDestroy() override;

private:
    AudioSystem* Audio() const;

    std::shared_ptr<const AudioClip> _clip;
    int _voice = -1;
    AudioSystem* _voiceOwner = nullptr;
    int _plays = 0;
};

}  // namespace vg
