#include "engine/render/Texture.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/Parallel.h"

namespace engine {
namespace {

constexpr int SmallestMipLevel = 2;  // The atlases leave room between sprites for no more.

}  // namespace

Texture::Texture(std::filesystem::path file, glm::ivec2 size, bool mipmapped, std::filesystem::path halfFile)
    : file_(std::move(file)), halfFile_(std::move(halfFile)), size_(size), mipmapped_(mipmapped) {}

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
    used_ = true;
    if (!Due()) return glBindTexture(GL_TEXTURE_2D, name_);
    if (file_.empty()) return Send(pixels_, SmallerLevels(pixels_, SmallestMipLevel));
    const std::vector<Pixels> levels = ReadFile();
    Send(levels.front(), std::span(levels).subspan(1));
}

void Texture::Prepare(std::span<const Texture* const> textures) {
    const auto fromFile = [](const Texture* texture) { return texture->Due() && !texture->file_.empty(); };
    if (std::ranges::count_if(textures, fromFile) < 2) return;  // Not worth a thread.

    std::vector<const Texture*> due;
    for (const Texture* texture : textures) {
        if (fromFile(texture) && std::ranges::find(due, texture) == due.end()) due.push_back(texture);
    }
    std::vector<std::vector<Pixels>> read(due.size());
    ParallelFor(due.size(), [&](std::size_t i) { read[i] = due[i]->ReadFile(); });
    for (std::size_t i = 0; i < due.size(); ++i) {
        due[i]->Send(read[i].front(), std::span(read[i]).subspan(1));
        read[i] = {};  // Each one's memory goes as soon as it is on the device.
    }
}

std::vector<Pixels> Texture::ReadFile() const {
    // The half picture's first mip level is what the full picture's second would be.
    std::vector<Pixels> levels;
    if (!halfSize_) {
        levels.push_back(Pixels::Load(file_));
    } else {
        // A quarter of the texels to decode, and none to average.
        levels.push_back(halfFile_.empty() ? Pixels::LoadHalved(file_) : Pixels::Load(halfFile_));
    }
    std::vector<Pixels> smaller = SmallerLevels(levels.front(), SmallestMipLevel - (halfSize_ ? 1 : 0));
    std::ranges::move(smaller, std::back_inserter(levels));
    return levels;
}

// Made here rather than by the device, which may have to build a program for each kind of texture to do it.
std::vector<Pixels> Texture::SmallerLevels(const Pixels& largest, int smallest) const {
    std::vector<Pixels> levels;
    if (!mipmapped_) return levels;
    for (int level = 1; level <= smallest; ++level)
        levels.push_back((levels.empty() ? largest : levels.back()).Halved());
    return levels;
}

unsigned Texture::DeviceName() const {
    Bind();
    return name_;
}

void Texture::Send(const Pixels& largest, std::span<const Pixels> smaller) const {
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<int>(smaller.size()));
    const auto put = [](int level, const Pixels& pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
    };
    put(0, largest);
    for (std::size_t level = 0; level < smaller.size(); ++level) put(static_cast<int>(level) + 1, smaller[level]);
    uploaded_ = true;
    uploadedHalf_ = !file_.empty() && halfSize_;
}

void Texture::Unload() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded_ = false;
}

}  // namespace engine
