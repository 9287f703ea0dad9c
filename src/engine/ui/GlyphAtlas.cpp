#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// The first page holds all of ASCII. The others are small, because each new character uploads its page again.
constexpr glm::ivec2 FirstPage{1024, 1280};
constexpr glm::ivec2 LaterPage{512, 512};
constexpr int Block = 4;  // The texels each way that make one of the smallest mip level.

int RoundUp(int texels) {
    return (texels + Block - 1) & -Block;
}

bool IsSurrounded(const GlyphAtlas::Mask& mask, int x, int y) {
    return x > 0 && y > 0 && x + 1 < mask.size.x && y + 1 < mask.size.y &&
           std::min({mask.At(x - 1, y), mask.At(x + 1, y), mask.At(x, y - 1), mask.At(x, y + 1)}) == 255;
}

}  // namespace

GlyphAtlas::Mask GlyphAtlas::Grown(const Mask& mask, int radius) {
    // A round brush is stamped along the shape's edge; the less a texel is covered, the shorter its stamp reaches.
    const int width = 2 * radius + 1;
    std::vector<int> brush;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            brush.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * 255));
        }
    }

    Mask grown(mask.size + 2 * radius);
    grown.topLeft = mask.topLeft + glm::ivec2(-radius, radius);
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            const int covered = mask.At(x, y);
            if (covered == 0) continue;
            grown.At(x + radius, y + radius) = 255;
            if (IsSurrounded(mask, x, y)) continue;
            for (int row = 0; row < width; ++row) {
                std::uint8_t* texels = &grown.At(x, y + row);
                for (int column = 0; column < width; ++column) {
                    texels[column] = std::clamp<int>(brush[row * width + column] + covered, texels[column], 255);
                }
            }
        }
    }
    return grown;
}

GlyphAtlas::Picture GlyphAtlas::Add(const Mask& mask) {
    // Baselines lie between blocks, so that all letters of a line blur alike at the smaller mip levels.
    const glm::ivec2 inset{0, RoundUp(mask.topLeft.y) - mask.topLeft.y};
    const glm::ivec2 size{RoundUp(mask.size.x), RoundUp(mask.size.y + inset.y)};
    const glm::ivec2 corner = Reserve(size + Block) + inset;

    Coverage& page = pages_.back().EditCoverage();
    for (int y = 0; y < mask.size.y; ++y) {
        std::ranges::copy(std::span(mask.coverage).subspan(std::size_t{1} * y * mask.size.x, mask.size.x),
                          page.Row(corner.y + y).begin() + corner.x);
    }

    const Vec2 fringe(Block / 2);  // What filtering spreads the picture by.
    const Vec2 bottomLeft = mask.topLeft - glm::ivec2(0, mask.size.y);
    return {&pages_.back(),
            {Vec2(corner) - fringe, Vec2(corner + mask.size) + fringe},
            {bottomLeft - fringe, bottomLeft + Vec2(mask.size) + fringe}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 cell) {
    const glm::ivec2 page = pages_.empty() ? Vec2(0) : pages_.back().size();
    if (next_.x + cell.x > page.x) next_ = {Block, next_.y + std::exchange(rowHeight_, 0)};
    if (next_.y + cell.y > page.y) {
        const glm::ivec2 size = glm::max(pages_.empty() ? FirstPage : LaterPage, cell + Block);
        pages_.emplace_back(Coverage(size.x, size.y));
        next_ = {Block, Block};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, cell.y);
    return std::exchange(next_, {next_.x + cell.x, next_.y});
}

}  // namespace engine
