/*
 * Fits a screen canvas to its camera's view and opens drawing groups for canvases. The view comes
 * from the outermost canvas, found by climbing the parents, so a nested canvas neither fits itself
 * nor uses a camera of its own. `OnDraw` sets up the view once, at the outermost canvas, and what
 * lies below inherits it.
 */
#include "engine/render/Canvas.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"

namespace engine {

float Canvas::scaleFactor() {
    // The smaller ratio keeps the canvas at least as large as the reference both ways: 1080 by
    // 2400 pixels gives min(1, 1.25) = 1, so a canvas of 1080 by 2400.
    const Vec2 fit = Screen::size() / ReferenceResolution;
    return std::min(fit.x, fit.y);
}

void Canvas::SetCamera(Ref<Camera> camera, float planeDistance) {
    camera_ = camera;
    planeDistance_ = planeDistance;
    Fit();
}

Canvas* Canvas::Nearest(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->carriesCanvas_) return above->Get<Canvas>();
    }
    return nullptr;
}

const Canvas* Canvas::Outer() const {
    const Node* parent = node().parent();
    return parent ? Nearest(*parent) : nullptr;
}

View Canvas::view() const {
    if (const Canvas* outer = Outer()) return outer->view();
    if (camera_) return camera_->view();
    return mode == Mode::World ? Camera::MainView() : View::Overlay();
}

void Canvas::Fit() {
    if (mode != Mode::Screen || Outer()) return;
    const View seen = view();
    const Vec2 size = Screen::size() / scaleFactor();
    const Vec3 centre = seen.position + seen.rotation * Vec3(0, 0, planeDistance_);
    // The scale is the view's full height at the plane divided by the canvas's height, which makes
    // one design pixel the right number of world units.
    const Node::Placement fitted{.anchoring = Anchoring::At(anchor::Center, centre, size),
                                 .z = centre.z,
                                 .rotation = seen.rotation,
                                 .scale = Vec3(2 * seen.HalfExtent(planeDistance_).y / size.y)};
    if (fitted != node().placement()) node().SetPlacement(fitted);
}

void Canvas::OnDraw(DrawScope& scope) {
    const bool outermost = !scope.state.onCanvas;
    if (outermost) {
        scope.state.onCanvas = true;
        scope.state.onScreen = mode == Mode::Screen;
        scope.UseView(view());
    }
    if (outermost || overrideSorting) scope.StartGroup(sorting, node());
}

}  // namespace engine
