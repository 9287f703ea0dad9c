#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Bitmap.h"
#include "engine/formats/AtlasIndex.h"

namespace art {

/// The recipe for one atlas. Nothing is drawn until `Rasterize`, so an unchanged atlas costs little.
struct Atlas {
    struct Sprite {
        std::string name;
        std::string where;  ///< For messages.
        engine::Insets slice;
        std::function<engine::Rect()> frame;  ///< In design pixels around the pivot, y downward.
        Bitmap::Painter draw;                 ///< With the pivot at the origin.
    };
    /// A drawn sprite whose entry still lacks its place on a page.
    struct Raster {
        engine::AtlasIndex::Entry entry;
        Bitmap bitmap;
    };
    struct Packed {
        engine::AtlasIndex index;
        std::vector<Bitmap> pages;
    };

    /// To be told all that shapes the sprites: the atlas is redrawn only when its fingerprint changes.
    void DependOn(std::string_view input);
    /// May be called from several threads at once.
    Raster Rasterize(std::size_t index) const;
    Packed Pack(const std::vector<Raster>& rasters) const;

    std::string name;
    float scale = 1;  ///< Texels for a design pixel.
    bool standalone = false;
    std::vector<Sprite> sprites;
    std::size_t fingerprint = 0;
};

}  // namespace art
