/*
 * Keeps a picture in a plain array and lends that memory to cairo through short-lived surfaces,
 * without copying. Rendering and loading go through Paint, while measuring, cutting, halving and
 * joining work on the pixel words directly. Rows follow one another without padding, which the
 * index arithmetic and the stride both rely on. Of the two PNG writers, the one by cairo divides
 * the alpha out again and the one by stb keeps the bytes as they are.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <stb_image_write.h>

#include "engine/base/AssetError.h"

namespace art {
namespace {

using engine::Rect;
using engine::Vec2;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Keeps int arithmetic in range: at the limit there are 2^28 pixels, or 2^30 bytes.
constexpr int MaxSide = 16384;

/// Cairo has no read-only surfaces, so whoever passes constant pixels must not draw on the result.
Surface SurfaceOver(const std::uint32_t* pixels, int width, int height) {
    // The surface neither copies nor owns the pixels, so the array must outlive it and keep its
    // place in memory.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    // Must precede the resize, where a negative side would turn into a huge unsigned size.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        throw std::length_error(fmt::format("a picture of {} x {} cannot be drawn", width, height));
    }
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

Bitmap Bitmap::Render(const Rect& area, float scale, const Painter& painter) {
    // Rounds to whole pixels, at least one, and then stretches each axis to fit: 10.3 units at
    // scale 2 give 21 pixels, so x is really scaled by 21 / 10.3. The area must have a size above
    // zero, since it is divided by.
    const Vec2 size = glm::max(glm::round(area.size() * scale), 1.f);
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    bitmap.Paint([&](cairo_t* cairo) {
        cairo_scale(cairo, double{size.x} / area.size().x, double{size.y} / area.size().y);
        cairo_translate(cairo, -area.min.x, -area.min.y);
        painter(cairo);
    });
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const Surface png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state instead of null, so the status has to
    // be asked for.
    if (const cairo_status_t status = cairo_surface_status(png.get())) {
        throw engine::AssetError(fmt::format("{}: {}", file.string(), cairo_status_to_string(status)));
    }
    Bitmap bitmap(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    // Painting it over converts whatever pixel format the file led to into the one kept here.
    bitmap.Paint([&](cairo_t* cairo) {
        cairo_set_source_surface(cairo, png.get(), 0, 0);
        cairo_paint(cairo);
    });
    return bitmap;
}

void Bitmap::Paint(const Painter& painter) {
    const Surface surface = SurfaceOver(pixels_.data(), width_, height_);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    painter(cairo.get());
}

void Bitmap::Draw(cairo_t* cairo) const {
    cairo_save(cairo);
    // The temporary surface lives on through the reference that cairo's source holds. The restore
    // gives that up, so the context does not go on pointing into this bitmap.
    cairo_set_source_surface(cairo, SurfaceOver(pixels_.data(), width_, height_).get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

std::optional<Rect> Bitmap::InkBounds() const {
    // Starts inside out, so the first row with ink sets all four sides, and without ink the size
    // stays at or below zero. The far sides are exclusive: a lone pixel at (3, 5) gives (3, 5) to
    // (4, 6).
    Rect bounds{rect().max, rect().min};
    for (int y = 0; y < height_; ++y) {
        int left = 0;
        while (left < width_ && At(left, y) == 0) ++left;
        if (left == width_) continue;
        int right = width_;
        while (At(right - 1, y) == 0) --right;
        bounds = {glm::min(bounds.min, Vec2(left, y)), glm::max(bounds.max, Vec2(right, y + 1))};
    }
    if (bounds.size().x <= 0) return std::nullopt;
    return bounds;
}

Bitmap Bitmap::Cut(const Rect& area) const {
    const glm::ivec2 corner(area.min);
    const glm::ivec2 size(area.size());
    Bitmap cut(size.x, size.y);
    auto out = cut.pixels_.begin();
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        const int row = std::clamp(y, 0, height_ - 1);
        // With a width of 2, columns -1 to 2 read 0, 0, 1, 1.
        for (int x = corner.x; x < corner.x + size.x; ++x) *out++ = At(std::clamp(x, 0, width_ - 1), row);
    }
    return cut;
}

void Bitmap::Put(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.height_; ++y) {
        // Overwrites without blending or checking bounds. Calls for areas that do not overlap
        // touch different pixels.
        std::copy_n(&source.pixels_[y * source.width_], source.width_, &pixels_[(top + y) * width_ + left]);
    }
}

std::string Bitmap::ToPng() const {
    std::string png;
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOver(pixels_.data(), width_, height_).get(), append, &png);
    return png;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int upper = 2 * y;
        // In a picture 5 high, the third row takes row 4 twice, as row 5 does not exist.
        const int lower = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x;
            const int right = std::min(2 * x + 1, width_ - 1);
            std::uint32_t mean = 0;
            for (const int shift : {0, 8, 16, 24}) {
                const auto channel = [&](int column, int row) { return (At(column, row) >> shift) & 0xffu; };
                const std::uint32_t sum =
                    channel(left, upper) + channel(right, upper) + channel(left, lower) + channel(right, lower);
                // Adding 2 rounds to the nearest: a sum of 2 gives 1. The largest sum, 1020, gives
                // 255, so nothing spills into the next channel.
                mean |= ((sum + 2) / 4) << shift;
            }
            half.pixels_[static_cast<std::size_t>(y) * half.width_ + x] = mean;
        }
    }
    return half;
}

std::string Bitmap::ToPremultipliedPng() const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    auto out = rgba.begin();
    for (const std::uint32_t pixel : pixels_) {
        // Red, green, blue, alpha: 0x80402010 becomes the bytes 40 20 10 80, whatever the byte
        // order of the machine.
        for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<std::uint8_t>(pixel >> shift);
    }
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, rgba.data(), width_ * 4)) throw std::bad_alloc();
    return png;
}

std::optional<Rect> MeasureInk(const Rect& area, const Bitmap::Painter& painter, float step) {
    // Widened to the grid, so that one pixel is one step. With step 2, -3 to 5 becomes -4 to 6,
    // and ink in pixels 1 to 4 means -2 to 4.
    const Rect whole{glm::floor(area.min / step) * step, glm::ceil(area.max / step) * step};
    const std::optional<Rect> ink = Bitmap::Render(whole, 1 / step, painter).InkBounds();
    if (!ink) return std::nullopt;
    return Rect{ink->min * step + whole.min, ink->max * step + whole.min};
}

void FitInto(cairo_t* cairo, const Rect& from, const Rect& to) {
    // The smaller ratio wins: 10 x 20 into 60 x 60 gives 6 and 3, so the scale is 3. `from` must
    // not be empty. The cairo calls below take effect on a point in reverse order.
    const Vec2 ratio = to.size() / from.size();
    const float scale = std::min(ratio.x, ratio.y);
    cairo_translate(cairo, to.center().x, to.center().y);
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -from.center().x, -from.center().y);
}

}  // namespace art
