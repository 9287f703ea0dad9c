#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The part of the window that the game fills. Screen points are pixels from its lower left corner.
class Screen {
public:
    /// Width over height. A window of a shape outside these gets bars.
    static constexpr float NarrowestAspect = 9.f / 21;
    static constexpr float WidestAspect = 3.f / 4;

    static Vec2 size() { return viewport_.size(); }
    static float width() { return size().x; }
    static float height() { return size().y; }
    static float aspect() { return width() / height(); }

    /// The screen in the window's pixels, y upward.
    static Rect viewport() { return viewport_; }
    static glm::ivec2 windowSize() { return windowSize_; }
    static void SetWindowSize(glm::ivec2 pixels);

private:
    static inline glm::ivec2 windowSize_{540, 960};
    static inline Rect viewport_{{0, 0}, {540, 960}};
};

}  // namespace engine
