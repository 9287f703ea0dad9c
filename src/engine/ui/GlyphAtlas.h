#pragma once

#include <deque>

#include "engine/render/Texture.h"

namespace engine {

/// The pictures of a font's characters, white, on pages that are added as they fill.
class GlyphAtlas {
public:
    /// How much of each texel a shape covers, rows from the top.
    struct Mask {
        explicit Mask(glm::ivec2 texels = {0, 0}) : size(texels), coverage(std::size_t{1} * size.x * size.y) {}

        std::uint8_t& At(int x, int y) { return coverage[y * size.x + x]; }
        std::uint8_t At(int x, int y) const { return coverage[y * size.x + x]; }

        glm::ivec2 size;
        std::vector<std::uint8_t> coverage;
        glm::ivec2 topLeft{0};  ///< From the pen on the baseline, y upward.
    };

    struct Picture {
        const Texture* page = nullptr;  ///< Null when there is nothing to see.
        Rect texels;
        Rect area;  ///< In texels around the pen on the baseline, y upward.
    };

    /// The shape grown by `radius` texels, with round corners.
    static Mask Grown(const Mask& mask, int radius);

    Picture Add(const Mask& mask);

private:
    /// Finds room for a cell on the last page, which may be a new one.
    glm::ivec2 Reserve(glm::ivec2 cell);

    std::deque<Texture> pages_;
    glm::ivec2 next_{0};
    int rowHeight_ = 0;
};

}  // namespace engine
