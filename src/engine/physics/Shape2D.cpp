/*
 * Tests points and rays in the frame of the shape, where a box is axis-aligned.
 */
#include "engine/physics/Shape2D.h"

#include <cmath>

#include "engine/physics/RayBox.h"

namespace engine {

bool Shape2D::Contains(Vec2 point) const {
    if (form == Form::Circle) return glm::distance(point, center) <= halfSize.x;
    return Rect{-halfSize, halfSize}.Contains(Rotated(point - center, -angle));
}

std::optional<float> Shape2D::RayDistance(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0.f;
    if (form == Form::Box) {
        // With z at 0 in origin and direction, the half size of 1 never rules out a hit.
        return RayBoxDistance({Rotated(origin - center, -angle), 0}, {Rotated(direction, -angle), 0}, {halfSize, 1});
    }

    // From (0, 0) along (1, 0) to a circle of radius 5 at (10, 3): `toClosest` is 10, `gap` 3, the
    // result 10 - 4 = 6.
    const float toClosest = glm::dot(center - origin, direction);
    const float gap = glm::distance(origin + direction * toClosest, center);
    const float radius = halfSize.x;
    if (toClosest > 0 && gap <= radius) return toClosest - std::sqrt(radius * radius - gap * gap);
    return std::nullopt;
}

}  // namespace engine
