#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a frame rate by sleeping, whatever the display's own rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns how many seconds that frame should count as.
    double WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
};

}  // namespace engine
