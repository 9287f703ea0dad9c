#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A band through points of the world's plane z = 0, wherever its own node is.
class LineRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    float width = 0.2f;  ///< World units.
    /// The band's cross-section is the middle column of this sprite; its joints and ends are rounded with the same.
    /// Without one the band is plain.
    const Sprite* sprite = nullptr;
};

}  // namespace engine
