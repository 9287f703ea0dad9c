#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// The source for game rules. Main thread only; the engine seeds it when it starts.
    static Random& Game();
    /// The source for what is only seen, such as particles, so that new decoration never changes a seeded battle.
    static Random& Cosmetic();

    std::uint64_t Next();
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

}  // namespace engine
