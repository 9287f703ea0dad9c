#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// A box or a circle in the plane.
struct Shape2D {
    enum class Form { Box, Circle };

    bool Contains(Vec2 point) const;
    /// How far along the ray the shape begins: 0 from inside it, nothing for a miss. `direction` is of length 1.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;

    bool operator==(const Shape2D&) const = default;

    Form form = Form::Box;
    Vec2 center{0};
    Vec2 halfSize{0};  ///< For a circle, both are the radius.
    float angle = 0;   ///< Degrees counter-clockwise.
};

}  // namespace engine
