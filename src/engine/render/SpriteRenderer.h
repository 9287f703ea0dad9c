#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, Sorting place = {}) : sprite(shown) { sorting = place; }

    void Draw(Painter& painter) override;
    /// The width and height of the sprite's frame in world units, as the node is scaled.
    Vec2 worldSize() const;

    const Sprite* sprite;
    std::optional<Vec2> size;  ///< Design pixels to stretch the sprite to, about its pivot.
};

}  // namespace engine
