/*
 * Draws sprites into bitmaps and packs them into pages, with an index that says where each one
 * went. `Rasterize` handles a single sprite. `Pack` takes the results, keeps one copy of equal
 * bitmaps and places them: on a page each in a standalone atlas, and otherwise on shared pages
 * from `FillPages`. `DependOn` folds the inputs into a running fingerprint.
 */
#include "Atlas.h"

#include <algorithm>

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include "Geometry.h"
#include "engine/base/AssetError.h"

namespace art {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int PageSide = 2048;
/// The texels that become one after two halvings. Sprites start on this grid and have a block of their own edge
/// texels all round, which is as far as bilinear sampling reaches at that level.
constexpr int Block = 4;
// A side of 2040 texels still fits a page with a border block at both ends. `FillPages` relies on
// this limit to finish, as a larger cell would never be packed and would stay in its list.
constexpr int MaxSpriteSide = PageSide - 2 * Block;
/// Transparent texels left around a trimmed sprite, so that its edges are smooth.
constexpr float TrimMargin = 2;

struct Place {
    int page = 0;
    Vec2 corner{0};
};

// Rounds up and adds the two border blocks: 22 texels take 6 + 2 = 8 blocks.
int BlocksFor(int texels) {
    return (texels + Block - 1) / Block + 2;
}

/// Adds pages until all of `bitmaps` are on one, and returns where each went.
std::vector<Place> FillPages(const std::vector<const Bitmap*>& bitmaps, std::vector<Bitmap>& pages) {
    constexpr int Blocks = PageSide / Block;
    std::vector<Place> places(bitmaps.size());
    std::vector<stbrp_rect> cells;
    // The id leads back to the bitmap after packed cells are erased and positions shift.
    for (int i = 0; i < std::ssize(bitmaps); ++i) {
        cells.push_back({.id = i, .w = BlocksFor(bitmaps[i]->width()), .h = BlocksFor(bitmaps[i]->height())});
    }
    while (!cells.empty()) {
        stbrp_context packer;
        std::vector<stbrp_node> nodes(Blocks);
        stbrp_init_target(&packer, Blocks, Blocks, nodes.data(), Blocks);
        stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

        Bitmap page(PageSide, PageSide);
        Rect used;
        for (const stbrp_rect& cell : cells) {
            if (!cell.was_packed) continue;
            const Vec2 corner(cell.x * Block, cell.y * Block);
            const Vec2 size(cell.w * Block, cell.h * Block);
            // The cut starts one block outside the bitmap and ends at least one block past it, so
            // the border and the rounding are filled along with the sprite.
            page.Put(bitmaps[cell.id]->Cut({Vec2(-Block), size - Vec2(Block)}), cell.x * Block, cell.y * Block);
            places[cell.id] = {static_cast<int>(pages.size()), corner + Vec2(Block)};
            used.max = glm::max(used.max, corner + size);
        }
        pages.push_back(page.Cut(used));
        std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return places;
}

}  // namespace

void Atlas::DependOn(std::string_view input) {
    // Multiplying before adding makes the order of the inputs count.
    fingerprint = fingerprint * 1099511628211u + std::hash<std::string_view>{}(input);
}

Atlas::Raster Atlas::Rasterize(std::size_t index) const try {
    const Sprite& sprite = sprites[index];
    const Rect frame = sprite.frame();
    Raster raster{{.name = sprite.name, .frame = Flipped(frame), .content = Flipped(frame), .slice = sprite.slice},
                  Bitmap::Render(frame, scale, sprite.draw)};
    if (standalone) return raster;

    Bitmap& bitmap = raster.bitmap;
    if (sprite.slice == engine::Insets{}) {
        const Rect whole = bitmap.rect();
        // A sprite without ink counts as an empty rectangle at the corner, so a few transparent
        // texels remain.
        const Rect kept = Grown(bitmap.InkBounds().value_or(Rect{}), TrimMargin).Intersection(whole);
        const Vec2 texel = frame.size() / whole.size();
        // Turns the kept texels back into units. With a frame from -10 to 30 on 80 texels, a texel
        // is 0.5 units, and keeping 18 to 44 gives -10 + 9 = -1 and 30 - 18 = 12.
        raster.entry.content = Flipped(Rect{frame.min + kept.min * texel, frame.max - (whole.max - kept.max) * texel});
        bitmap = bitmap.Cut(kept);
    }
    if (std::max(bitmap.width(), bitmap.height()) > MaxSpriteSide) {
        throw std::length_error(fmt::format("is {} x {} texels; outside a standalone atlas a side may have {}",
                                            bitmap.width(), bitmap.height(), MaxSpriteSide));
    }
    return raster;
} catch (const std::length_error& error) {
    throw engine::AssetError(fmt::format("{}: {}", sprites[index].where, error.what()));
}

Atlas::Packed Atlas::Pack(const std::vector<Raster>& rasters) const {
    std::vector<const Bitmap*> distinct;
    std::vector<std::size_t> distinctOf;
    for (const Raster& raster : rasters) {
        const auto twin = std::ranges::find_if(distinct, [&](const Bitmap* other) { return *other == raster.bitmap; });
        // For a new bitmap this is the index that it gets from the push below.
        distinctOf.push_back(twin - distinct.begin());
        if (twin == distinct.end()) distinct.push_back(&raster.bitmap);
    }

    Packed packed;
    std::vector<Place> places;
    if (standalone) {
        for (const Bitmap* bitmap : distinct) {
            places.push_back({static_cast<int>(packed.pages.size())});
            packed.pages.push_back(*bitmap);
        }
    } else {
        places = FillPages(distinct, packed.pages);
    }

    for (const Bitmap& page : packed.pages) {
        packed.index.pages.push_back(
            {fmt::format("{}-{}.png", name, packed.index.pages.size()), page.width(), page.height(), standalone});
    }
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        const Place& place = places[distinctOf[i]];
        engine::AtlasIndex::Entry& entry = packed.index.sprites.emplace_back(rasters[i].entry);
        entry.page = place.page;
        entry.texels = {place.corner, place.corner + rasters[i].bitmap.rect().size()};
    }
    return packed;
}

}  // namespace art
