#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// Where a ray enters the axis-aligned box around (0, 0, 0), in lengths of `direction`: 0 from inside, nothing for a
/// miss or for a ray that is not finite.
std::optional<float> RayBoxDistance(Vec3 origin, Vec3 direction, Vec3 halfSize);

}  // namespace engine
