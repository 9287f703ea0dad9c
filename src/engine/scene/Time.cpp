/*
 * Moves both clocks on by one frame: 0.02 real seconds at scale 0.5 add 0.01 to game time.
 */
#include "engine/scene/Time.h"

namespace engine {

Time::State Time::state_;

void Time::Advance(double realSeconds) {
    const double gameSeconds = realSeconds * timeScale();
    state_.time += gameSeconds;
    state_.unscaledTime += realSeconds;
    state_.deltaTime = static_cast<float>(gameSeconds);
    state_.unscaledDeltaTime = static_cast<float>(realSeconds);
    ++state_.frameCount;
}

}  // namespace engine
