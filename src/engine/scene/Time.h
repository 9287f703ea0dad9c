#pragma once

#include <cstdint>

namespace engine {

/// The two clocks of the frame loop, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// Two moments this close count as the same, so that thirty steps of 1/60 s make half a second.
    static constexpr double Tolerance = 1e-5;

    static double time() { return state_.time; }
    static double unscaledTime() { return state_.unscaledTime; }
    static float deltaTime() { return state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float Delta(bool unscaled) { return unscaled ? unscaledDeltaTime() : deltaTime(); }
    static std::uint64_t frameCount() { return state_.frameCount; }

    static float timeScale() { return state_.timeScale; }
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale) { state_.timeScale = scale; }

private:
    friend class Engine;

    struct State {
        double time = 0;
        double unscaledTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        std::uint64_t frameCount = 0;
    };

    static void Advance(double realSeconds);

    static State state_;
};

}  // namespace engine
