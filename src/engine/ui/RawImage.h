#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite repeated at its own size over the node's rectangle.
class RawImage : public Renderer {
public:
    explicit RawImage(const Sprite* tile = nullptr) : sprite(tile) {}

    void Draw(Painter& painter) override;

    const Sprite* sprite;
    /// The texture window: the point of the pattern, in tiles, that lies at the lower left corner.
    Vec2 uvOffset{0};
};

}  // namespace engine
