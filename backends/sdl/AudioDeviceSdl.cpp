/*
 * Plays clips through SDL_mixer, using the voice number directly as the mixer channel. Open brings
 * up the audio subsystem and the device, and the destructor takes them down in reverse. Play turns
 * a clip into a mixer chunk once through ChunkFor and reuses it afterwards. During a pause, Play
 * only notes the chunk in _waiting, which ResumeAll starts and empties, and which the state
 * queries look at before asking the mixer.
 */
#include "backends/sdl/AudioDeviceSdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace vg {

namespace {

// Sound drivers print pages of their own complaints to the error stream when a machine has no
// sound card; the game says it in one line instead. Holds the stream shut while it lives.
class QuietDrivers {
public:
    QuietDrivers() {
        std::fflush(stderr);
        // If either the copy or /dev/null cannot be had, stderr is left as it was.
        _saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
    }
    ~QuietDrivers() {
        // Flushed while the stream still leads to /dev/null, so buffered driver text does not
        // appear once it is restored.
        std::fflush(stderr);
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;

private:
    int _saved = -1;
};

}  // namespace

std::unique_ptr<AudioDeviceSdl> AudioDeviceSdl::Open() {
    std::string failure;
    {
        // The block ends before the failure is logged, so stderr is back by then. The error text
        // is copied out at once, as later SDL calls may overwrite it.
        QuietDrivers quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            // Exactly the clips' rate and sample type, so clips go to the mixer without resampling.
            failure = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        Log::Info("No sound device ({0}); playing silently", failure);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<AudioDeviceSdl>(new AudioDeviceSdl());
}

AudioDeviceSdl::~AudioDeviceSdl() {
    // Playback must stop before the chunks go, since the mixer reads their samples. Mix_FreeChunk
    // does not free memory given to Mix_QuickLoad_RAW; the stereo vectors release that when
    // _chunks is destroyed.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : _chunks)
        Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

// Doubles each sample for left and right: 5, -3 becomes 5, 5, -3, -3. The cache is keyed by
// address, and the record's shared pointer keeps the clip alive so that address cannot pass to
// another clip.
Mix_Chunk* AudioDeviceSdl::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = _chunks.find(clip.get());
    if (it != _chunks.end())
        return it->second.chunk;
    Chunk c;
    c.clip = clip;
    c.stereo.reserve(clip->SampleCount() * 2);
    for (int16_t s : clip->Samples()) {
        c.stereo.push_back(s);
        c.stereo.push_back(s);
    }
    // An empty clip becomes one silent stereo frame, so the mixer gets a real buffer.
    if (c.stereo.empty())
        c.stereo.assign(2, 0);
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.stereo.data()),
                                static_cast<Uint32>(c.stereo.size() * sizeof(int16_t)));
    if (!c.chunk) {
        Log::Error("Cannot play {0}: {1}", clip->Name(), Mix_GetError());
        return nullptr;
    }
    // The vector's buffer does not move when the record is moved into the map.
    return _chunks.emplace(clip.get(), std::move(c)).first->second.chunk;
}

void AudioDeviceSdl::Play(int voice, std::shared_ptr<const AudioClip> clip) {
    if (voice < 0 || !clip)
        return;
    // Passing -1 only asks for the channel count. With 16 channels, voice 20 raises it to 28.
    if (voice >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(voice + 8);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return;
    if (_paused) {
        // Started on resume, so not one sample slips out between starting and pausing.
        Mix_HaltChannel(voice);
        _waiting[voice] = chunk;
        return;
    }
    _waiting.erase(voice);
    Mix_PlayChannel(voice, chunk, 0);
}

void AudioDeviceSdl::Stop(int voice) {
    _waiting.erase(voice);
    if (voice >= 0 && voice < Mix_AllocateChannels(-1))
        Mix_HaltChannel(voice);
}

void AudioDeviceSdl::SetMasterVolume(float volume) {
    // NaN is tested first because it would pass both range comparisons unchanged. A volume of 0.5
    // becomes 64 of the mixer's 128.
    float v = std::isnan(volume) ? 0.0f : (volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume));
    Mix_MasterVolume(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void AudioDeviceSdl::PauseAll() {
    _paused = true;
    Mix_Pause(-1);
}

void AudioDeviceSdl::ResumeAll() {
    _paused = false;
    Mix_Resume(-1);
    for (auto [voice, chunk] : _waiting)
        Mix_PlayChannel(voice, chunk, 0);
    _waiting.clear();
}

bool AudioDeviceSdl::IsPlaying(int voice) const {
    if (_waiting.count(voice))
        return true;
    // The range check matters for -1, which the mixer would take as a question about all channels.
    return voice >= 0 && voice < Mix_AllocateChannels(-1) && Mix_Playing(voice) != 0;
}

bool AudioDeviceSdl::IsPaused(int voice) const {
    if (_waiting.count(voice))
        return true;
    return voice >= 0 && voice < Mix_AllocateChannels(-1) && Mix_Paused(voice) != 0;
}

int AudioDeviceSdl::MasterVolumePercent() const {
    return static_cast<int>(std::lround(100.0 * Mix_MasterVolume(-1) / MIX_MAX_VOLUME));
}

int AudioDeviceSdl::Channels() const {
    return Mix_AllocateChannels(-1);
}

}  // namespace vg
