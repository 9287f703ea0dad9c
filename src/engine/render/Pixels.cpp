/*
 * Reads pictures into tightly packed red, green, blue and alpha bytes, and halves, crops and saves
 * them. `Load` tells a PNG by its first bytes and decodes it with libpng; other kinds go through
 * SDL_image and are copied row by row. `LoadHalved` uses SDL_image for PNGs too and averages
 * straight from its surface. It shares `Halve` with both `Halved` methods, which differ in how
 * they round the size. Reading fails with `AssetError`, saving with `std::runtime_error`.
 */
#include "engine/render/Pixels.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include "engine/base/AssetError.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Larger than any picture that the game reads.
constexpr std::size_t MaxFileBytes = 64 << 20;

Surface Read(const std::filesystem::path& file) {
    return Surface(IMG_Load(file.c_str()), SDL_FreeSurface);
}

// The stream only points into `bytes`, which must last until this returns. SDL_image closes the
// stream even when decoding fails.
Surface ReadBytes(std::string_view bytes) {
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    constexpr int CloseStream = 1;
    return Surface(stream ? IMG_Load_RW(stream, CloseStream) : nullptr, SDL_FreeSurface);
}

// Takes a null surface too, so that a failed read and a failed conversion end in the same throw.
// RGBA32 is the format whose bytes lie in the order of `Pixels` on every platform.
Surface AsRgba(Surface surface, const std::filesystem::path& file) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion is done before `reset` frees the old surface that it reads.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw AssetError(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return surface;
}

bool IsPng(std::string_view bytes) {
    constexpr std::size_t SignatureSize = 8;
    // The size is checked first, since the comparison reads all eight bytes.
    return bytes.size() >= SignatureSize &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, SignatureSize) == 0;
}

/// Straight into the picture's own bytes, with no copy on the way.
Pixels DecodePng(std::string_view bytes, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Always throws, so the steps below go on only after a success.
    const auto fail = [&] {
        const std::string message = image.message;
        png_image_free(&image);
        throw AssetError(fmt::format("{}: {}", file.string(), message));
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) fail();
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to the one found here, so grey and palette pictures also come out as four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(Pixels::Unset{}, static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows without gaps, as `Pixels` keeps them.
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) fail();
    return pixels;
}

const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    // SDL may pad its rows, so they are stepped by `pitch` and not by the width.
    return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

/// Each pixel of a picture of `size` the mean of the four that it covers in the one of `from`, whose rows `rowOf`
/// gives; those past its last row or column are taken from that.
template <class Picture, std::size_t Channels = Pixels::Channels, class RowOf>
Picture Halve(glm::ivec2 size, glm::ivec2 from, RowOf rowOf) {
    Picture half(Pixels::Unset{}, size.x, size.y);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = rowOf(2 * y);
        // With 5 rows halved to 3, the last row would take rows 4 and 5, and takes row 4 twice
        // instead. `size` may be at most half of `from` rounded up, or `upper` would lie past the
        // end.
        const std::uint8_t* lower = rowOf(std::min(2 * y + 1, from.y - 1));
        const std::span<std::uint8_t> row = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const auto left = static_cast<std::size_t>(2 * x) * Channels;
            const auto right = static_cast<std::size_t>(std::min(2 * x + 1, from.x - 1)) * Channels;
            for (std::size_t channel = 0; channel < Channels; ++channel) {
                const int sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                // Adding 2 rounds to the nearest: a sum of 3 gives 1, not 0. The largest sum,
                // 1020, gives 255.
                row[static_cast<std::size_t>(x) * Channels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Pixels Pixels::Load(const std::filesystem::path& file) {
    const File::Contents contents = File::Read(file, MaxFileBytes);
    if (contents.status != File::Status::Ok) throw AssetError(contents.error);
    if (IsPng(contents.bytes)) return DecodePng(contents.bytes, file);

    const Surface surface = AsRgba(ReadBytes(contents.bytes), file);
    Pixels pixels(Unset{}, surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y) {
        // The length is that of the picture's row, which leaves out the surface's padding.
        std::copy_n(RowOf(*surface, y), pixels.Row(y).size(), pixels.Row(y).begin());
    }
    return pixels;
}

Pixels Pixels::LoadHalved(const std::filesystem::path& file) {
    const Surface surface = AsRgba(Read(file), file);
    // Rounded up, so that a width of 5 gives 3 and no column is lost.
    return Halve<Pixels>({(surface->w + 1) / 2, (surface->h + 1) / 2}, {surface->w, surface->h},
                         [&surface](int y) { return RowOf(*surface, y); });
}

Pixels Pixels::Halved() const {
    // A width of 5 gives 2, and column 4 is never read. A height of 1 stays 1, its only row
    // counting twice.
    return Halve<Pixels>(glm::max(glm::ivec2(width, height) / 2, 1), {width, height},
                         [this](int y) { return Row(y).data(); });
}

Coverage Coverage::Halved() const {
    // One channel, as the default of four would step four bytes for each pixel.
    return Halve<Coverage, 1>(glm::max(glm::ivec2(width, height) / 2, 1), {width, height},
                              [this](int y) { return Row(y).data(); });
}

// A coverage of 128 becomes four bytes of 128: white with its alpha multiplied in.
Pixels Coverage::ToPixels() const {
    Pixels pixels(width, height);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        std::fill_n(&pixels.bytes[i * Pixels::Channels], Pixels::Channels, bytes[i]);
    return pixels;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    // SDL takes the bytes as writable, but saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height,
                                                             8 * Channels, width * Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // The surface only borrows the bytes, and freeing it leaves them alone.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

Color Pixels::At(int x, int y) const {
    // Not checked: `x` and `y` must lie inside the picture.
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Pixels Pixels::Crop(const Rect& area) const {
    // Corner and size each lose their fractions: from 1.5 to 4 gives corner 1 and size 2.
    const glm::ivec2 corner = area.min;
    const glm::ivec2 size = area.size();
    Pixels cropped(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bytes[Offset(corner.x, corner.y + y)], cropped.Row(y).size(), cropped.Row(y).begin());
    }
    return cropped;
}

}  // namespace engine
