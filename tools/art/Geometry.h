#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace art {

/// `rect` with every edge moved outward.
inline engine::Rect Grown(const engine::Rect& rect, float distance) {
    return {rect.min - distance, rect.max + distance};
}

/// Widens `bounds` so that it holds `rect`.
inline void Include(std::optional<engine::Rect>& bounds, const engine::Rect& rect) {
    bounds = bounds ? engine::Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
}

/// Between the sheets' y downward and the engine's y upward.
inline engine::Vec2 Flipped(engine::Vec2 point) {
    return {point.x, 0 - point.y};
}

inline engine::Rect Flipped(const engine::Rect& rect) {
    return {Flipped(engine::Vec2(rect.min.x, rect.max.y)), Flipped(engine::Vec2(rect.max.x, rect.min.y))};
}

}  // namespace art
