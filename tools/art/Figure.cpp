/*
 * Flattens a posed rig into a list of placed sprites, then draws or measures that list without
 * going back to the rig. Pieces that would not show are dropped at the start, so Draw and Measure
 * work on the same layers.
 */
#include "Figure.h"

#include "Bitmap.h"
#include "Geometry.h"

namespace art {

using engine::Rect;
using engine::Vec2;

Figure::Figure(Sources& sources, const engine::Rig& rig, const engine::RigPose& pose, int skin, Slots slots) {
    for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
        const engine::RigPose::Piece piece = pose.PieceOf(slot, skin);
        if (piece.part == engine::Rig::NoPart || piece.alpha == 0) continue;
        if (slots == Slots::Portrait && !rig.slots[slot].portrait) continue;
        const auto [x, y, origin] = piece.placement;
        if (std::abs(x.x * y.y - x.y * y.x) < 1e-4f) continue;  // Scaled to nothing, which cairo takes for an error.
        // Changing y from up to down on both sides of the transform negates the mixed terms and
        // the y shift: an origin of (3, 5) becomes (3, -5).
        layers_.push_back({sources.FindSprite(rig.parts[piece.part].sprite),
                           {x.x, -x.y, -y.x, y.y, origin.x, -origin.y},
                           piece.alpha,
                           rig.slots[slot].additive});
    }
}

void Figure::Draw(cairo_t* cairo) const {
    for (const Layer& layer : layers_) {
        cairo_save(cairo);
        // The group makes alpha and operator apply to the finished sprite, so its overlapping
        // shapes do not show through one another.
        cairo_push_group(cairo);
        cairo_transform(cairo, &layer.placement);
        layer.sprite->Draw(cairo);
        cairo_pop_group_to_source(cairo);
        cairo_set_operator(cairo, layer.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(cairo, layer.alpha);
        cairo_restore(cairo);
    }
}

std::optional<Rect> Figure::Measure() const {
    std::optional<Rect> frames;
    for (const Layer& layer : layers_) {
        // All four corners count, since a rotated frame may reach furthest at any of them. The
        // result just bounds the area that MeasureInk renders.
        for (const Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            glm::dvec2 corner = layer.sprite->Frame().At(fraction);
            cairo_matrix_transform_point(&layer.placement, &corner.x, &corner.y);
            Include(frames, {corner, corner});
        }
    }
    if (!frames) return std::nullopt;
    return MeasureInk(*frames, [this](cairo_t* cairo) { Draw(cairo); });
}

}  // namespace art
