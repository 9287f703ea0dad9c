#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Points of a rectangle as fractions of it, y upward.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// How a node's rectangle follows its parent's. World objects leave all but `position` alone: they have no size, and
/// `position` is then simply their local position.
struct Anchoring {
    Vec2 anchorMin = anchor::Center;  ///< With `anchorMax`, a box on the parent, in fractions of it.
    Vec2 anchorMax = anchor::Center;
    Vec2 pivot = anchor::Center;  ///< The node's origin, as a fraction of its own rectangle.
    Vec2 position{0};             ///< Of the pivot, from the same fraction of the anchor box.
    Vec2 sizeDelta{0};            ///< Added to the size of the anchor box.

    /// A rectangle of fixed size whose centre lies `offset` from a point of the parent.
    static Anchoring At(Vec2 point, Vec2 offset, Vec2 size = {0, 0}) {
        return {.anchorMin = point, .anchorMax = point, .position = offset, .sizeDelta = size};
    }
    /// The parent's rectangle less the insets.
    static Anchoring Fill(Insets insets = {}) {
        Anchoring fill{.anchorMin = anchor::BottomLeft, .anchorMax = anchor::TopRight};
        fill.SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
        return fill;
    }

    /// The lower left corner, from that of the anchor box.
    Vec2 offsetMin() const { return position - sizeDelta * pivot; }
    /// The upper right corner, from that of the anchor box.
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        position = min + sizeDelta * pivot;
    }

    bool operator==(const Anchoring&) const = default;
};

}  // namespace engine
