/*
 * Drives SDL_mixer: short clips are decoded whole and cached in the clip, while streamed ones go
 * through SDL's single music player, which stands in as the last channel. The constructor opens
 * the device and the destructor undoes its steps in reverse. A clip that fails to start is marked,
 * and later calls to `Play` pass over it.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int SamplesPerSecond = 44100;
constexpr int Speakers = 2;
constexpr int BufferSamples = 1024;

// Has the signature of ALSA's error handler and drops each message.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char*, ...) {}

/// On a machine without a sound card ALSA would print a screenful of its own; SDL's error already gives the reason.
void QuietenAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");  // Stays loaded, or it would forget the handler.
    // Looked up at run time, so a system without the library or the function simply skips this.
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

struct Mixer::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

Mixer::Mixer() : stream_(std::make_unique<Stream>()) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // The format may not be changed, so decoded clips suit every device that is ever opened.
    if (Mix_OpenAudioDevice(SamplesPerSecond, AUDIO_S16SYS, Speakers, BufferSamples, nullptr, 0) != 0) {
        // Copied first, since shutting down SDL's audio could overwrite the message. The
        // destructor does not run when a constructor throws, so the subsystem is closed here.
        const std::runtime_error error(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    // Makes channels 0 to 63; the music player is separate and needs none.
    Mix_AllocateChannels(StreamChannel);
}

Mixer::~Mixer() {
    // The music must be freed while the device is still open.
    stream_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(int channel, const AudioClip& clip, bool loop) {
    // Comes before the check below, so even a clip that cannot be played silences what the channel
    // had.
    Stop(channel);
    if (clip.isUndecodable_) return;

    const int repeats = loop ? -1 : 0;
    bool started = false;
    if (channel == StreamChannel) {
        stream_->music.reset(Mix_LoadMUS(clip.file().c_str()));
        started = stream_->music && Mix_PlayMusic(stream_->music.get(), repeats) == 0;
    } else {
        // Decoded on first use and kept by the clip, so later plays read no file.
        if (!clip.samples_) clip.samples_ = {Mix_LoadWAV(clip.file().c_str()), Mix_FreeChunk};
        started = clip.samples_ && Mix_PlayChannel(channel, clip.samples_.get(), repeats) == channel;
    }
    if (!started) {
        clip.isUndecodable_ = true;
        Log::Error("{}: cannot be played: {}", clip.file().string(), Mix_GetError());
    }
}

void Mixer::Stop(int channel) {
    if (channel == StreamChannel) {
        // Freeing the music also halts it.
        stream_->music.reset();
    } else {
        Mix_HaltChannel(channel);
    }
}

void Mixer::SetVolume(int channel, float volume) {
    // SDL's scale ends at 128, so 0.5 becomes 64.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (channel == StreamChannel) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(channel, level);
    }
}

void Mixer::SetPaused(bool paused) {
    constexpr int AllChannels = -1;
    if (paused) {
        // This reaches the numbered channels only; music has to be paused and resumed by its own
        // call.
        Mix_Pause(AllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(AllChannels);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
