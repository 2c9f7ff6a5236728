/*
 * Keeps the switch apart from the audio system, so a choice made before a system is installed
 * takes effect when UseAudio installs one.
 */
#include "game/frame/audio/EnableAudio.h"

namespace vg {

namespace {
AudioSystem* g_audio = nullptr;
bool g_enabled = true;

void Apply() {
    if (g_audio)
        g_audio->SetMasterVolume(g_enabled ? 1.0f : 0.0f);
}
}  // namespace

void EnableAudio::UseAudio(AudioSystem* audio) {
    g_audio = audio;
    if (!audio)
        g_enabled = true;
    Apply();
}

bool EnableAudio::Enabled() {
    return g_enabled;
}

void EnableAudio::Enable() {
    g_enabled = true;
    Apply();
}

void EnableAudio::Disable() {
    g_enabled = false;
    Apply();
}

}  // namespace vg
