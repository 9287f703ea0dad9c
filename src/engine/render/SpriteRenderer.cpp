/*
 * Draws a sprite at its own or a given size, and measures it in the world.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    if (!size) return painter.Draw(*sprite);
    const Vec2 stretch = *size / sprite->size();
    painter.Stretch(*sprite, {sprite->frame.min * stretch, sprite->frame.max * stretch});
}

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) return {0, 0};
    // A mirrored node has a negative scale, but sizes stay positive.
    return size.value_or(sprite->size()) * pixelSize() * glm::abs(Vec2(node().worldScale()));
}

}  // namespace engine
