/*
 * Fits the largest centred viewport of an allowed shape into the window: 1920 by 1080 pixels give
 * 810 by 1080, starting at x 555.
 */
#include "engine/platform/Screen.h"

namespace engine {

void Screen::SetWindowSize(glm::ivec2 pixels) {
    windowSize_ = glm::max(pixels, glm::ivec2(1));
    const Vec2 window = windowSize_;
    const Vec2 size = glm::min(window, glm::round(Vec2(window.y * WidestAspect, window.x / NarrowestAspect)));
    const Vec2 corner = glm::floor((window - size) * 0.5f);
    viewport_ = {corner, corner + size};
}

}  // namespace engine
