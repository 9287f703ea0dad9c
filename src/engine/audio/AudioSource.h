#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

/// Plays its clip, and any number of one-shots over it, at one volume. Goes quiet when destroyed.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device) : device_(device) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    const AudioClipPtr& clip() const { return clip_; }
    /// Another clip, or none, stops the one that plays; one-shots go on.
    void SetClip(AudioClipPtr clip);

    bool loop() const { return loop_; }
    /// Takes effect at the next `Play`.
    void SetLoop(bool loop) { loop_ = loop; }

    float volume() const { return volume_; }
    /// Clamped to [0, 1]. Acts at once, on one-shots too.
    void SetVolume(float volume);

    /// Starts the clip from its beginning; does nothing without one.
    void Play();
    /// Plays `clip` once over whatever else the source plays; does nothing for none.
    void PlayOneShot(AudioClipPtr clip);
    /// Stops the clip and the one-shots.
    void Stop();
    /// True while the clip or a one-shot lasts, by the device's clock.
    bool isPlaying() const;

private:
    AudioDevice& device_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace engine
