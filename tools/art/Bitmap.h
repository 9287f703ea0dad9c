#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "engine/base/Math.h"

namespace art {

/// Pixels as cairo keeps them: 0xAARRGGBB with the alpha multiplied in, top row first.
class Bitmap {
public:
    using Painter = std::function<void(cairo_t*)>;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);
    /// What `painter` draws within `area`, at about `scale` pixels a unit: the area fills a whole number of pixels.
    static Bitmap Render(const engine::Rect& area, float scale, const Painter& painter);
    static Bitmap LoadPng(const std::filesystem::path& file);

    void Paint(const Painter& painter);
    /// Draws this with its top left corner at the origin.
    void Draw(cairo_t* cairo) const;

    /// The smallest rectangle that holds all that is not transparent.
    std::optional<engine::Rect> InkBounds() const;
    /// Where `area` reaches beyond the edges, the pixels on the edge are repeated.
    Bitmap Cut(const engine::Rect& area) const;
    /// Replaces pixels; `source` must fit.
    void Put(const Bitmap& source, int left, int top);
    /// Half as wide and high, rounded up: each pixel the mean of the four that it covers, those past an odd last row
    /// or column taken from that row or column. The same for every channel as the game's own halving.
    Bitmap Halved() const;

    /// An ordinary PNG file.
    std::string ToPng() const;
    /// A PNG file whose colours stay multiplied by their alpha.
    std::string ToPremultipliedPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Rect rect() const { return {{0, 0}, {width_, height_}}; }
    std::uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }
    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

/// The bounds, in multiples of `step`, of what `painter` draws within `area`.
std::optional<engine::Rect> MeasureInk(const engine::Rect& area, const Bitmap::Painter& painter, float step = 1);

/// Transforms `cairo` so that `from` comes to lie in the middle of `to`, as large as fits.
void FitInto(cairo_t* cairo, const engine::Rect& from, const engine::Rect& to);

}  // namespace art
