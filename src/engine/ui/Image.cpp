/*
 * Draws a sprite or a plain rectangle, whole or in part. Draw first settles the area, then takes
 * one of two ways. A straight fill narrows the window and leaves the area whole, so the picture
 * keeps its scale. A radial fill below 1 goes to DrawSector, which cuts each half of the clock
 * with a line and sends the pieces as quads.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

/// The fractions of a rectangle that a straight fill shows.
Rect Shown(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Image::Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

struct Polygon {
    // One straight cut adds at most one corner to the four.
    std::array<Vec2, 5> corners;
    std::size_t count = 0;
};

/// What is left of `rect` on the side of a line through `origin` that `normal` points to.
Polygon Cut(const Rect& rect, Vec2 origin, Vec2 normal) {
    const std::array corners{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
    Polygon left;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        const float a = glm::dot(from - origin, normal);
        const float b = glm::dot(to - origin, normal);
        if (a >= 0) left.corners[left.count++] = from;
        // The signs differ here, so a / (a - b) is how far along the edge the line crosses: 3 and
        // -1 give 0.75. A corner right on the line makes the product 0 and is not added twice.
        if (a * b < 0) left.corners[left.count++] = glm::mix(from, to, a / (a - b));
    }
    return left;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite->size() * pixelSize());
}

void Image::Draw(Painter& painter) {
    // Written as a negation so that a NaN amount draws nothing too.
    if ((!sprite && !plain) || !(fillAmount > 0)) return;
    Rect area = pixelRect();
    if (sprite && preserveAspect) {
        // The tighter direction decides: a 50 by 50 sprite in 200 by 100 has room 4 and 2, and is
        // drawn 100 by 100.
        const Vec2 room = area.size() / sprite->size();
        const Vec2 half = sprite->size() * std::min(room.x, room.y) / 2.f;
        area = {area.center() - half, area.center() + half};
    }
    // A full radial fill goes on below, where Shown's default case gives the whole rectangle.
    if (fill == Fill::Radial && fillAmount < 1) return DrawSector(painter, area);

    const Rect shown = Shown(fill, std::min(fillAmount, 1.f));
    const Rect window{area.At(shown.min), area.At(shown.max)};
    if (sprite) {
        painter.StretchWithin(*sprite, area, window);
    } else {
        painter.Fill(window);
    }
}

void Image::DrawSector(Painter& painter, const Rect& area) const {
    // All in fractions of the area.
    const Vec2 centre = Whole.center();
    const Rect content =
        sprite ? Rect{sprite->frame.FractionOf(sprite->content.min), sprite->frame.FractionOf(sprite->content.max)}
               : Whole;
    const auto corner = [&](Vec2 point) {
        const Vec2 within = content.FractionOf(point);
        return Painter::Corner{area.At(point), sprite ? sprite->texels.At({within.x, 1 - within.y}) : Vec2(0)};
    };

    // Either half is cut by a straight line: the hand of the clock, for as long as that is in the half.
    float degrees = fillAmount * 360;
    for (const Fill side : {Fill::FromRight, Fill::FromLeft}) {
        if (degrees <= 0) break;
        const Vec2 start = side == Fill::FromRight ? Vec2(-1, 0) : Vec2(1, 0);
        // The normal points into the part already swept. At 90 degrees in the right half, (-1, 0)
        // turns to (0, 1), which keeps the upper quarter. From 180 on the half is kept whole.
        const Vec2 normal = degrees >= 180 ? -start : Rotated(start, -degrees);
        const Polygon piece = Cut(Shown(side, 0.5f).Intersection(content), centre, normal);
        // A fan of triangles around the first corner; each quad repeats its last corner to become
        // one.
        for (std::size_t i = 2; i < piece.count; ++i) {
            const Painter::Corner last = corner(piece.corners[i]);
            painter.Quad(sprite ? sprite->texture : nullptr,
                         {corner(piece.corners[0]), corner(piece.corners[i - 1]), last, last});
        }
        // An amount of 0.75 is 270 degrees: the right half whole, and 90 left for the other.
        degrees -= 180;
    }
}

}  // namespace engine
