/*
 * Turns the calls on one source into requests to the shared device, which finds this source's
 * channels by its address.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    device_.Stop(*this, /*oneShotsToo=*/false);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Written so that a NaN, which fails the comparison, becomes 0.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    device_.ApplyVolume(*this);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Otherwise the new sound could take another channel and play on top of the old one.
    device_.Stop(*this, /*oneShotsToo=*/false);
    device_.Start(*this, clip_, loop_ ? AudioDevice::Playback::Loop : AudioDevice::Playback::Once);
}

void AudioSource::PlayOneShot(AudioClipPtr clip) {
    if (clip) device_.Start(*this, std::move(clip), AudioDevice::Playback::OneShot);
}

void AudioSource::Stop() {
    device_.Stop(*this, /*oneShotsToo=*/true);
}

bool AudioSource::isPlaying() const {
    return device_.IsPlaying(*this);
}

}  // namespace engine
