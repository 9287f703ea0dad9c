#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite stretched over the node's rectangle, in nine slices when it has borders. It takes the pointer, even when
/// it has no sprite and so draws nothing.
class Image : public Renderer {
public:
    /// Where the part that `fillAmount` shows begins. A radial fill runs clockwise from the top and ignores slices.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    explicit Image(const Sprite* shown = nullptr) : sprite(shown) { raycastTarget = true; }
    /// A plain rectangle of that colour.
    explicit Image(Color plainColor) : Image() {
        plain = true;
        color = plainColor;
    }

    /// Gives the node the size of the sprite, if there is one.
    void SetNativeSize();

    void Draw(Painter& painter) override;

    const Sprite* sprite;
    bool plain = false;           ///< Without a sprite, the rectangle is filled with the colour.
    bool preserveAspect = false;  ///< The sprite is as large as fits, centred.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;  ///< 0 to 1.

private:
    void DrawSector(Painter& painter, const Rect& area) const;
};

}  // namespace engine
