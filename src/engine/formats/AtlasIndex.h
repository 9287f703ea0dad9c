#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// What the art build writes beside its pages, and the game reads to find a sprite in them.
struct AtlasIndex {
    /// A picture whose alpha is already multiplied in. Sprites lie far enough apart for two halvings.
    struct Page {
        std::string file;  ///< Relative to the index.
        int width = 0;
        int height = 0;
        bool standalone = false;  ///< One large picture, to be held in memory only while it is shown.

        /// The same picture at half its size, beside it: each texel the mean of the four that it covers, those past
        /// an odd last row or column taken from that row or column.
        std::string HalfFile() const;
    };

    /// All lengths but `texels` are design pixels, y upward.
    struct Entry {
        std::string name;
        int page = 0;
        Rect texels;   ///< On the page, y downward.
        Rect frame;    ///< The sprite's rectangle around its pivot.
        Rect content;  ///< The part of the frame that `texels` covers; the transparent rest was trimmed off.
        Insets slice;  ///< Sprites with a slice are never trimmed.
    };

    static AtlasIndex Load(const std::filesystem::path& file);
    std::string ToJson() const;

    std::vector<Page> pages;
    std::vector<Entry> sprites;
};

}  // namespace engine
