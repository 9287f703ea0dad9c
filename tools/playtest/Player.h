#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/platform/SteppedPlatform.h"
#include "engine/platform/Window.h"

namespace playtest {

/// One launch of the real game, on a stepped clock and without a window.
class Player {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        glm::ivec2 size{540, 960};
        engine::LocalTime now = engine::SteppedPlatform().now;
    };

    /// Launches the game as far as reading the profile.
    explicit Player(const Options& options);

    void Frames(long count = 1);
    /// Of real time, since the launch; `clock` does not count.
    double seconds() const;
    void Wait(double seconds);
    /// Runs until the condition holds, and answers false when `seconds` pass first.
    bool Until(const std::function<bool()>& condition, double seconds);

    /// Presses at a screen point and releases there.
    void Tap(engine::Vec2 point);
    /// Presses or lets go, and runs a frame.
    void SetPointerDown(bool down);
    /// The focus and pause notices, in the order in which a phone sends them.
    void SetInBackground(bool inBackground);
    void Shot(const std::filesystem::path& file);

    engine::SteppedPlatform platform;
    std::function<void()> afterFrame;  ///< May be empty.

private:
    long frames_ = 0;
    std::optional<engine::Window> window_;  ///< Opened for the first picture.
    std::optional<engine::Engine> engine_;
};

}  // namespace playtest
