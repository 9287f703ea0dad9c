#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioSource;

/// The sound output. What counts as playing follows `Advance` and never the hardware, so the game behaves the same
/// with and without sound. Must outlive its sources; main thread only.
class AudioDevice {
public:
    enum class Mode { Audible, Silent };

    /// Falls back to silence when there is no device. Silence is noted in the log.
    explicit AudioDevice(Mode mode = Mode::Audible);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isSilent() const { return !mixer_; }
    /// Call once a frame with the real, unscaled time that has passed.
    void Advance(float seconds);
    /// Holds every sound where it is, those started meanwhile included.
    void SetPaused(bool paused);
    /// The same, for something that covers the game without being part of it; the sounds go on only once neither
    /// this nor the pause holds them.
    void SetHeld(bool held);
    bool held() const { return held_; }

private:
    friend class AudioSource;

    enum class Playback { Once, Loop, OneShot };

    /// What one mixer channel was last given. It keeps its source after its time is up, since the hardware lags.
    struct Voice {
        const AudioSource* source = nullptr;
        AudioClipPtr clip;
        Playback playback = Playback::Once;
        double endTime = 0;
    };

    void Start(const AudioSource& source, AudioClipPtr clip, Playback playback);
    void Stop(const AudioSource& source, bool oneShotsToo);
    void ApplyVolume(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int ChannelFor(const AudioClip& clip) const;
    bool stopped() const { return paused_ || held_; }
    void ApplyStop();

    std::optional<Mixer> mixer_;
    std::array<Voice, Mixer::ChannelCount> voices_;  ///< By channel.
    double time_ = 0;
    bool paused_ = false;
    bool held_ = false;
};

}  // namespace engine
