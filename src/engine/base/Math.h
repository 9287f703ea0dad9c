#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Art is measured in design pixels; this many of them make one world unit.
inline constexpr float PixelsPerUnit = 96;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    /// The reverse of `At`.
    Vec2 FractionOf(Vec2 point) const { return (point - min) / size(); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    bool operator==(const Insets&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Steps at most `maxStep` along the straight line, and lands exactly on `target` when that is nearer.
inline Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    return distance <= maxStep ? target : from + (target - from) * (maxStep / distance);
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

/// Turns counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float c = glm::cos(glm::radians(degrees));
    const float s = glm::sin(glm::radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Degrees from the x axis, counter-clockwise, in [-180, 180].
inline float AngleOf(Vec2 v) {
    return glm::degrees(glm::atan(v.y, v.x));
}

}  // namespace engine
