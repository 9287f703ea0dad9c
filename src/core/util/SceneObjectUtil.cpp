/*
 * Places a marker for a world object. SetCanvasPos projects the object to a screen point, swaps
 * that for a point on the edge when it is out of view, and converts the result through the canvas
 * back to a world position.
 */
#include "core/util/SceneObjectUtil.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Canvas.h"

namespace SceneObjectUtil {
namespace {

bool IsOnScreen(Vec3 point, Vec2 markerSize) {
    const Vec2 half = markerSize / 2.f;
    const float scale = Canvas::scaleFactor();
    return point.z > 0 && point.x / scale > half.x && point.x < 0.976f * Screen::width() + 22 - half.x &&
           point.y / scale > half.y && point.y < Screen::height() - half.y;
}

/// Where the line from the screen's centre to `point` leaves the box in which the whole marker shows.
Vec2 OnEdge(Vec3 point, Vec2 markerSize) {
    const Vec2 centre = Screen::size() / 2.f;
    // Half the screen less half the marker, as the centre is itself half the screen.
    const Vec2 margins = centre * (0.999f - markerSize / Canvas::ReferenceResolution);
    Vec2 direction = (point.z < 0 ? -Vec2(point) : Vec2(point)) - centre;
    // A zero direction would end in 0 / 0 below, so such a marker goes to the right-hand edge.
    if (direction == Vec2(0) || !std::isfinite(direction.x + direction.y)) direction = {1, 0};
    const Vec2 reach = glm::abs(direction / margins);
    // With margins (450, 200), a direction of (900, 100) reaches (2, 0.5); dividing by 2 gives
    // (450, 50), on the right edge.
    return centre + direction / std::max(reach.x, reach.y);
}

}  // namespace

bool SetCanvasPos(const Node& object, Vec3 offset, const Camera& gameCamera, const Canvas& canvas, Node& marker) {
    marker.SetLocalScale(1);
    const Vec2 size = marker.rect().size();
    const Vec3 point = gameCamera.view().WorldToScreen(object.position() + offset);
    const bool onScreen = IsOnScreen(point, size);
    if (const auto place = canvas.view().ScreenToLocal(onScreen ? Vec2(point) : OnEdge(point, size), canvas.node())) {
        marker.SetPosition(canvas.node().ToWorld({*place, 0}));
    }
    // Answers for the object even when the conversion failed and the marker was not moved.
    return onScreen;
}

}  // namespace SceneObjectUtil
