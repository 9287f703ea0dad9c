#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// How the world maps onto the screen for one camera at one moment.
struct View {
    /// The view of screen canvases that have no camera: the one that a new camera at (0, 0, -10) has.
    static View Overlay() { return {.position = {0, 0, -10}}; }

    Mat4 Matrix() const;
    /// A screen point, and as z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
    /// Where the ray through the screen point meets the plane z = 0.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    /// Where it meets the node's own plane, in the node's coordinates; nothing when it misses.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Node& node) const;
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float distance) const;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};  ///< Unturned, it looks along +z.
    bool orthographic = true;
    float orthographicSize = 10;  ///< Half the height, in world units.
    float fieldOfView = 60;       ///< Degrees from bottom to top, when not orthographic.
};

}  // namespace engine
