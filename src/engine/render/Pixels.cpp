#include "engine/render/Pixels.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/AssetError.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Pixels Pixels::Load(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw AssetError(fmt::format("{}: {}", file.string(), SDL_GetError()));

    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        std::copy_n(row, pixels.Row(y).size(), pixels.Row(y).begin());
    }
    return pixels;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    // SDL takes the bytes as writable, but saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height,
                                                             8 * Channels, width * Channels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

Color Pixels::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Pixels Pixels::Crop(const Rect& area) const {
    const glm::ivec2 corner = area.min;
    const glm::ivec2 size = area.size();
    Pixels cropped(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bytes[Offset(corner.x, corner.y + y)], cropped.Row(y).size(), cropped.Row(y).begin());
    }
    return cropped;
}

}  // namespace engine
