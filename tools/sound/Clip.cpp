/*
 * Edits interleaved float samples in place: loading, measuring, gain, envelopes, mixing and
 * trimming. Times and decibels are turned into sample counts and factors by a few small helpers,
 * and SamplesIn and TimeOf keep the channels of a frame together. Cut and Wrap are two ways to end
 * a clip, one with fades and one for looping.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "Files.h"

namespace sound {
namespace {

constexpr double LoudnessWindow = 0.1;
constexpr double FadeIn = 0.001;
constexpr double FadeOutShare = 0.15;  // of the clip's length

double ToFactor(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Rises smoothly from 0 at time 0 to 1 at `length`, and stays there.
double Rise(double time, double length) {
    // Half of `length` gives (1 - cos(pi / 2)) / 2 = 0.5. A length of 0 takes the first branch at
    // time 0, so nothing is divided by zero.
    return time >= length ? 1 : (1 - std::cos(std::numbers::pi * time / length)) / 2;
}

}  // namespace

Clip::Clip(int channels, double length) : channels_(channels), samples_(SamplesIn(length)) {}

Clip Clip::Load(const std::filesystem::path& file, int channels) {
    // value() throws when the file cannot be read.
    const std::string bytes = ReadFile(file).value();
    Clip clip(channels, 0);
    // The division drops an incomplete sample at the end of the file.
    clip.samples_.resize(bytes.size() / sizeof(float));
    if (!clip.samples_.empty()) std::memcpy(clip.samples_.data(), bytes.data(), clip.samples_.size() * sizeof(float));
    return clip;
}

void Clip::Save(const std::filesystem::path& file) const {
    WriteFile(file, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
}

double Clip::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

double Clip::Loudness() const {
    const std::size_t window = SamplesIn(LoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // `energy` is the sum of squares over the latest window, 4410 samples for mono and 8820
        // for stereo. Each new sample comes in and the one a window earlier goes out, which spares
        // summing the window anew.
        energy += samples_[i] * samples_[i];
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        most = std::max(most, energy);
    }
    // A clip shorter than the window is still divided by the whole window, so it measures quieter.
    return 10 * std::log10(most / window);
}

void Clip::Amplify(double gain) {
    const double factor = ToFactor(gain);
    for (float& sample : samples_) sample *= factor;
}

void Clip::Normalize(double peak) {
    // Silence has a peak of minus infinity, and the infinite gain would turn its zeros into NaN.
    if (const double gain = peak - Peak(); std::isfinite(gain)) Amplify(gain);
}

void Clip::Shape(const Envelope& envelope) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double time = TimeOf(i);
        // The clamp holds this at 1 until attack and hold are over. Halfway through the decay it
        // is 0.5, and its cube lowers the level to 0.125.
        const double left = std::clamp((envelope.length() - time) / envelope.decay, 0.0, 1.0);
        samples_[i] *= Rise(time, envelope.attack) * left * left * left;
    }
}

void Clip::Mix(const Clip& other, double at, double gain) {
    const double factor = ToFactor(gain);
    const std::size_t start = SamplesIn(at);
    // When `start` lies past the end of this clip, the loop does not run.
    const std::size_t end = std::min(samples_.size(), start + other.samples_.size());
    for (std::size_t i = start; i < end; ++i) samples_[i] += other.samples_[i - start] * factor;
}

void Clip::Cut(double length) {
    // This may also lengthen the clip, with silence.
    samples_.resize(SamplesIn(length));
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A cut to 2 seconds fades out over the last 0.3.
        samples_[i] *= Rise(TimeOf(i), FadeIn) * Rise(length - TimeOf(i), length * FadeOutShare);
    }
}

void Clip::Wrap(double length) {
    const std::size_t size = SamplesIn(length);
    // The tail must be mixed in before resize drops it. `size` is a multiple of the channel count,
    // so the remainder keeps each sample in its channel.
    for (std::size_t i = size; i < samples_.size(); ++i) samples_[i % size] += samples_[i];
    samples_.resize(size);
}

std::size_t Clip::SamplesIn(double seconds) const {
    // Rounds to whole frames before multiplying, so that no frame is split between channels.
    return std::lround(seconds * SampleRate) * channels_;
}

double Clip::TimeOf(std::size_t sample) const {
    // The integer division is intended: stereo samples 6 and 7 both belong to frame 3.
    return static_cast<double>(sample / channels_) / SampleRate;
}

}  // namespace sound
