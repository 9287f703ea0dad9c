#include "engine/render/Texture.h"

#include <algorithm>
#include <span>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int SmallestMipLevel = 2;  // The atlases leave room between sprites for no more.

/// Each texel the mean of the four that it covers, the last row and column repeated for an odd size.
Pixels Halved(const Pixels& full) {
    Pixels half((full.width + 1) / 2, (full.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::span<const std::uint8_t> upper = full.Row(2 * y);
        const std::span<const std::uint8_t> lower = full.Row(std::min(2 * y + 1, full.height - 1));
        const std::span<std::uint8_t> row = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const std::size_t left = std::size_t{2} * x * Pixels::Channels;
            const auto right = static_cast<std::size_t>(std::min(2 * x + 1, full.width - 1)) * Pixels::Channels;
            for (std::size_t channel = 0; channel < Pixels::Channels; ++channel) {
                const int sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                row[std::size_t{1} * x * Pixels::Channels + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(std::filesystem::path file, glm::ivec2 size, bool mipmapped)
    : file_(std::move(file)), size_(size), mipmapped_(mipmapped) {}

Texture::Texture(Pixels pixels, bool mipmapped)
    : pixels_(std::move(pixels)), size_(pixels_.width, pixels_.height), mipmapped_(mipmapped) {}

Pixels Texture::WhitePixel() {
    Pixels white(1, 1);
    std::ranges::fill(white.bytes, 255);
    return white;
}

Pixels Texture::Read() const {
    return file_.empty() ? pixels_ : Pixels::Load(file_);
}

Pixels& Texture::Edit() {
    uploaded_ = false;
    return pixels_;
}

void Texture::Bind() const {
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    used_ = true;
    if (uploaded_ && (file_.empty() || uploadedHalf_ == halfSize_)) return;
    if (file_.empty()) {
        Upload(pixels_, SmallestMipLevel);
    } else if (halfSize_) {
        // Its first mip level is what the full picture's second would be.
        Upload(Halved(Pixels::Load(file_)), SmallestMipLevel - 1);
    } else {
        Upload(Pixels::Load(file_), SmallestMipLevel);
    }
    uploaded_ = true;
    uploadedHalf_ = halfSize_;
}

void Texture::Upload(const Pixels& pixels, int smallestMipLevel) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped_ ? smallestMipLevel : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Unload() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded_ = false;
}

}  // namespace engine
