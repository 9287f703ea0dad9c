#pragma once

#include <array>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

class Batcher;

/// What one renderer draws with. Lengths are design pixels around the renderer's node, y upward, in the world as well
/// as below a canvas. The renderer's own colour is applied to everything; a `tint` comes on top of it.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 texel;  ///< On the texture, y downward.
    };

    Painter(Batcher& batcher, const Mat4& viewProjection, const Mat4& pixelsToWorld, Color color, Material material);

    /// From here on, lengths are world units from the world's origin.
    void UseWorldSpace() { toClip_ = viewProjection_; }

    /// At its own size, with its pivot at the placement's origin.
    void Draw(const Sprite& sprite, const Affine& placement = {}, Color tint = Color::White);
    /// With its frame stretched over `area`; the borders of a sliced sprite keep their size while they fit.
    void Stretch(const Sprite& sprite, const Rect& area, Color tint = Color::White);
    /// The same, but only what lies inside `window` shows.
    void StretchWithin(const Sprite& sprite, const Rect& area, const Rect& window, Color tint = Color::White);
    void Fill(const Rect& area, Color tint = Color::White) { Quad(nullptr, area, {}, tint); }

    /// `texels` is on the texture, y downward.
    void Quad(const Texture* texture, const Rect& area, const Rect& texels, Color tint = Color::White);
    /// Corners in order round the quad; repeat one for a triangle.
    void Quad(const Texture* texture, const std::array<Corner, 4>& corners, Color tint = Color::White);

    /// Starts as the renderer's.
    Material material;
    /// Starts as the renderer's, faded by the canvas groups above it.
    Color color;
    /// Takes the hues out of pictures and colours alike.
    bool grey = false;

private:
    Batcher& batcher_;
    const Mat4& viewProjection_;
    Mat4 toClip_;
};

}  // namespace engine
