/*
 * Keeps one pause state for the whole program in two flags and passes changes on to the audio
 * system, if there is one.
 */
#include "game/frame/audio/PauseAudio.h"

namespace vg {

namespace {
AudioSystem* g_audio = nullptr;
bool g_paused = false;
// A pause came while already paused; only one level is counted.
bool g_doublePaused = false;
}  // namespace

void PauseAudio::UseAudio(AudioSystem* audio) {
    g_audio = audio;
    if (g_audio) {
        g_audio->SetPaused(g_paused);
    } else {
        g_paused = false;
        g_doublePaused = false;
    }
}

bool PauseAudio::Paused() {
    return g_paused;
}

void PauseAudio::Pause() {
    // Pause, pause, unpause, unpause gives this flag false, true, false, false: the first unpause
    // only clears it, the second resumes the sound.
    g_doublePaused = g_paused;
    if (g_audio)
        g_audio->SetPaused(true);
    g_paused = true;
}

void PauseAudio::Unpause() {
    if (g_doublePaused) {
        g_doublePaused = false;
        return;
    }
    if (g_audio)
        g_audio->SetPaused(false);
    g_paused = false;
}

}  // namespace vg
