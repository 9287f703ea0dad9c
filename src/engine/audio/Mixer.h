#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The sound hardware as numbered channels; only `AudioDevice` uses it. There is at most one at a time.
class Mixer {
public:
    /// Streamed clips play here and nowhere else; the channels below it take the others.
    static constexpr int StreamChannel = 64;
    static constexpr int ChannelCount = StreamChannel + 1;

    /// Throws a `std::runtime_error` with the reason when no device can be opened.
    Mixer();
    ~Mixer();

    /// Replaces what the channel plays. A clip that cannot be decoded is logged once and stays silent.
    void Play(int channel, const AudioClip& clip, bool loop);
    void Stop(int channel);
    /// From 0 to 1.
    void SetVolume(int channel, float volume);
    /// Acts on what is playing now.
    void SetPaused(bool paused);

private:
    struct Stream;

    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
