// Pauses all sound while the application is in the background; kept across scene loads.
#pragma once

#include "engine/scene/Component.h"

namespace vg {

class PauseAudioOnUnfocus final : public Behaviour {
public:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace vg
