/*
 * Decides which mixer channel each sound gets and keeps a record of it, with an end time on a
 * clock of its own. `Start` and `Stop` change the record and, if there is a mixer, the hardware
 * alongside; `IsPlaying` asks the record alone. Without a mixer all else goes on as usual.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace engine {

AudioDevice::AudioDevice(Mode mode) {
    if (mode == Mode::Silent) {
        Log::Info("Sound is off");
        return;
    }
    try {
        // If this throws, the optional stays empty, and that is what silence means to the rest of
        // the class.
        mixer_.emplace();
    } catch (const std::runtime_error& error) {
        Log::Info("Sound is off: {}", error.what());
    }
}

void AudioDevice::Advance(float seconds) {
    // The clock stands still while sounds are held, so their end times need no correction
    // afterwards.
    if (!stopped()) time_ += seconds;
}

void AudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    ApplyStop();
}

void AudioDevice::SetHeld(bool held) {
    held_ = held;
    ApplyStop();
}

void AudioDevice::ApplyStop() {
    if (mixer_) mixer_->SetPaused(stopped());
}

int AudioDevice::ChannelFor(const AudioClip& clip) const {
    if (clip.isStreamed()) return Mixer::StreamChannel;
    // The one that has been free for longest or, when all are busy, the one nearest its end.
    const auto candidates = std::span(voices_).first<Mixer::StreamChannel>();
    // End times of 3, 0 and 8 pick the second channel. A loop ends at infinity, so it is replaced
    // only when every candidate loops.
    return static_cast<int>(std::ranges::min_element(candidates, {}, &Voice::endTime) - candidates.begin());
}

void AudioDevice::Start(const AudioSource& source, AudioClipPtr clip, Playback playback) {
    const int channel = ChannelFor(*clip);
    const bool loop = playback == Playback::Loop;
    if (mixer_) {
        mixer_->SetVolume(channel, source.volume());
        mixer_->Play(channel, *clip, loop);
        // A newly started channel runs even while the others are paused, so the hold is applied
        // again.
        mixer_->SetPaused(stopped());
    }
    const double endTime = loop ? std::numeric_limits<double>::infinity() : time_ + clip->length();
    voices_[channel] = {&source, std::move(clip), playback, endTime};
}

void AudioDevice::Stop(const AudioSource& source, bool oneShotsToo) {
    for (int channel = 0; channel < Mixer::ChannelCount; ++channel) {
        Voice& voice = voices_[channel];
        if (voice.source != &source || (voice.playback == Playback::OneShot && !oneShotsToo)) continue;
        if (mixer_) mixer_->Stop(channel);
        // Forgets the source, which may be about to be destroyed, and lets go of the clip only
        // after the channel has stopped using it.
        voice = {};
    }
}

void AudioDevice::ApplyVolume(const AudioSource& source) {
    if (!mixer_) return;
    for (int channel = 0; channel < Mixer::ChannelCount; ++channel) {
        if (voices_[channel].source == &source) mixer_->SetVolume(channel, source.volume());
    }
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_,
                               [&](const Voice& voice) { return voice.source == &source && voice.endTime > time_; });
}

}  // namespace engine
