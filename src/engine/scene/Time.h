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

    /// 0 while game time is held, whatever scale was set.
    static float timeScale() { return state_.held ? 0 : state_.timeScale; }
    /// Takes effect with the next frame. While game time is held, it is kept for the moment when the hold ends.
    static void SetTimeScale(float scale) { state_.timeScale = scale; }

    /// Stops game time, from the next frame until it is let go, over every scale that is set meanwhile: for something
    /// that covers the game without being part of it.
    static void SetHeld(bool held) { state_.held = held; }
    static bool held() { return state_.held; }

private:
    friend class Engine;

    struct State {
        double time = 0;
        double unscaledTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        bool held = false;
        std::uint64_t frameCount = 0;
    };

    static void Advance(double realSeconds);

    static State state_;
};

}  // namespace engine
