/*
 * Measures nodes in design pixels and passes renderers and sorting groups on to the drawing pass.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

namespace engine {

float Renderer::pixelSize() const {
    return Canvas::Nearest(node()) ? 1 : 1 / PixelsPerUnit;
}

Rect Renderer::pixelRect() const {
    const Rect rect = node().rect();
    const float pixel = pixelSize();
    return {rect.min / pixel, rect.max / pixel};
}

void Renderer::OnDraw(DrawScope& scope) {
    scope.Submit(*this);
}

void SortingGroup::OnDraw(DrawScope& scope) {
    // Inside another group the outer one already sets the order.
    if (!scope.state.group) scope.StartGroup(sorting, node());
}

}  // namespace engine
