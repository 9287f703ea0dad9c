/*
 * Converts points between screen and node through one shared choice of view.
 */
#include "engine/ui/ScreenPoints.h"

#include "engine/render/Canvas.h"

namespace engine {
namespace {

View ViewOf(const Node& node) {
    const Canvas* canvas = Canvas::Nearest(node);
    return canvas ? canvas->view() : Camera::MainView();
}

}  // namespace

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return ViewOf(node).ScreenToLocal(screenPoint, node);
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    // Depth 0 puts the point in the node's own plane before it goes to the world.
    return ViewOf(node).WorldToScreen(node.ToWorld({localPoint, 0}));
}

}  // namespace engine
