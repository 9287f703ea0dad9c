#include "engine/physics/RayBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> RayBoxDistance(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    // The ray is in the box where it is between the two faces of every axis.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(origin[axis] + direction[axis])) return std::nullopt;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(halfSize[axis], direction[axis]);
        enter = std::max(enter, (-farFace - origin[axis]) / direction[axis]);
        leave = std::min(leave, (farFace - origin[axis]) / direction[axis]);
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

}  // namespace engine
