#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

class Texture;

/// A picture in an atlas. `Resources` owns them all for the whole run, so a plain pointer to one may be kept.
/// Lengths are design pixels, y upward.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect texels;   ///< On the texture, y downward.
    Rect frame;    ///< Around the pivot.
    Rect content;  ///< What `texels` covers of the frame; the rest is transparent.
    Insets slice;  ///< Borders that keep their size when the sprite is stretched.

    Vec2 size() const { return frame.size(); }
    bool sliced() const { return slice != Insets{}; }
};

}  // namespace engine
