#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

double FramePacer::WaitForFrame(int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const Seconds period(1.0 / framesPerSecond);
    const Clock::time_point last = due_;
    due_ += std::chrono::round<Clock::duration>(period);

    // A frame that is only a little late still counts as a whole step, so that jitter does not show in the motion; the
    // next one makes the time up. Later than that, the schedule starts afresh.
    const Clock::time_point now = Clock::now();
    if (now - due_ < period) {
        std::this_thread::sleep_until(due_);
        return period.count();
    }
    due_ = now;
    return Seconds(now - last).count();
}

}  // namespace engine
