/*
 * Draws a polyline as a twelve-sided disc at each point and a rectangular band along each segment,
 * all through `Painter::Quad`. The discs fill the gaps where bands meet at an angle and round off
 * both ends.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr int JointSteps = 12;

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    if (points.size() < 2) return;
    painter.UseWorldSpace();
    const Texture* texture = sprite ? sprite->texture : nullptr;
    const Rect texels = sprite ? sprite->texels : Rect{};
    const Vec2 top = texels.At({0.5f, 0});
    const Vec2 bottom = texels.At({0.5f, 1});

    // The discs go first, so that the bands cover all but their outer parts.
    for (const Vec2 point : points) {
        // Twelve steps of 30 degrees go round the point at half the line's width.
        const auto rim = [&](int step) { return point + Rotated({width / 2, 0}, 360.f * step / JointSteps); };
        for (int step = 0; step < JointSteps; ++step) {
            const Painter::Corner centre{point, texels.center()};
            // The centre is given twice, which turns the quad into a triangle.
            painter.Quad(texture, {{centre, {rim(step), top}, {rim(step + 1), top}, centre}});
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // A quarter turn from the segment's direction, half the width long, so the band reaches
        // equally far to both sides.
        const Vec2 side = Rotated(Normalized({to - from, 0}), 90) * (width / 2);
        painter.Quad(texture, {{{from + side, top}, {to + side, top}, {to - side, bottom}, {from - side, bottom}}});
    }
}

}  // namespace engine
