/*
 * Covers the node's rectangle with copies of the sprite, cropped at its edges.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"

namespace engine {

void RawImage::Draw(Painter& painter) {
    if (!sprite) return;
    const Rect area = pixelRect();
    const Vec2 tile = sprite->size();
    // Whole tiles of offset change nothing: 1.25 starts a quarter tile before the corner.
    const Vec2 first = area.min - glm::fract(uvOffset) * tile;
    for (float y = first.y; y < area.max.y; y += tile.y) {
        for (float x = first.x; x < area.max.x; x += tile.x) {
            painter.StretchWithin(*sprite, {{x, y}, Vec2(x, y) + tile}, area);
        }
    }
}

}  // namespace engine
