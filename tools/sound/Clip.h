#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace sound {

/// Seconds: a smooth rise, full level, then a fall like that of something struck.
struct Envelope {
    double attack = 0;
    double hold = 0;
    double decay = 0;

    double length() const { return attack + hold + decay; }
};

/// Audio in memory. Times are seconds, gains decibels, and levels decibels from full scale.
class Clip {
public:
    static constexpr int SampleRate = 44100;

    /// Silence.
    Clip(int channels, double length);
    /// The files hold interleaved 32-bit floats and no header.
    static Clip Load(const std::filesystem::path& file, int channels);
    void Save(const std::filesystem::path& file) const;

    int channels() const { return channels_; }
    /// Minus infinity for silence.
    double Peak() const;
    /// The RMS level of the loudest tenth of a second, which follows the ear better than the peak does.
    double Loudness() const;

    void Amplify(double gain);
    /// Leaves silence as it is.
    void Normalize(double peak);
    void Shape(const Envelope& envelope);
    /// `other` has the same channels. What would lie beyond this clip's end is dropped.
    void Mix(const Clip& other, double at, double gain);
    /// Ends the clip at `length`, fading in and out so that neither end clicks.
    void Cut(double length);
    /// Ends the clip at `length` and mixes the rest into its start, so that it repeats without a seam.
    void Wrap(double length);

private:
    std::size_t SamplesIn(double seconds) const;
    double TimeOf(std::size_t sample) const;

    int channels_;
    std::vector<float> samples_;
};

}  // namespace sound
