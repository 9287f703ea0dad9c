#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

// Between the screen and a node's own coordinates, as its canvas or else the main camera shows it.

/// Nothing when the point misses the node's plane.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace engine
