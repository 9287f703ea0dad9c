/*
 * Steps a 64-bit state and scrambles it into numbers, with two independent generators shared by
 * the process.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace engine {

Random& Random::Game() {
    static Random random;
    return random;
}

Random& Random::Cosmetic() {
    static Random random;
    return random;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::Range(int min, int max) {
    // Draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, since `max - min` can exceed an `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr float Steps = (1 << 24) - 1;
    // The top 24 bits fit a float exactly: 0 gives `min` and 16777215 gives `max`.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / Steps);
}

}  // namespace engine
