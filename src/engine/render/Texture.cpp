#include "engine/render/Texture.h"

#include <algorithm>
#include <concepts>
#include <future>
#include <iterator>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/Memory.h"
#include "engine/base/Parallel.h"

namespace engine {
namespace {

constexpr int SmallestMipLevel = 2;  // The atlases leave room between sprites for no more.

}  // namespace

Texture::Texture(std::filesystem::path file, glm::ivec2 size, bool mipmapped, std::filesystem::path halfFile)
    : file_(std::move(file)), halfFile_(std::move(halfFile)), size_(size), mipmapped_(mipmapped) {}

Texture::Texture(Pixels pixels, bool mipmapped)
    : pixels_(std::move(pixels)), size_(pixels_.width, pixels_.height), mipmapped_(mipmapped) {}

Texture::Texture(Coverage coverage, bool mipmapped)
    : coverage_(std::move(coverage)),
      isCoverage_(true),
      size_(coverage_.width, coverage_.height),
      mipmapped_(mipmapped) {}

Pixels Texture::WhitePixel() {
    Pixels white(1, 1);
    std::ranges::fill(white.bytes, 255);
    return white;
}

Pixels Texture::Read() const {
    if (isCoverage_) return coverage_.ToPixels();
    return file_.empty() ? pixels_ : Pixels::Load(file_);
}

Pixels& Texture::Edit() {
    uploaded_ = false;
    return pixels_;
}

Coverage& Texture::EditCoverage() {
    uploaded_ = false;
    return coverage_;
}

void Texture::Bind() const {
    used_ = true;
    if (!Due()) return glBindTexture(GL_TEXTURE_2D, name_);
    if (isCoverage_) return Send<Coverage>(coverage_, SmallerLevels(coverage_, SmallestMipLevel));
    if (file_.empty()) return Send<Pixels>(pixels_, SmallerLevels(pixels_, SmallestMipLevel));
    const std::vector<Pixels> levels = TakeRead();
    Send<Pixels>(levels.front(), std::span(levels).subspan(1));
}

void Texture::ReleaseAtNextPrepare(std::span<Texture* const> pictures) {
    releasedAtNextPrepare_.assign(pictures.begin(), pictures.end());
}

void Texture::Prepare(std::span<const Texture* const> textures) {
    // Before the new ones are read, so that the two are never on the device together.
    for (Texture* picture : std::exchange(releasedAtNextPrepare_, {})) {
        if (std::ranges::find(textures, picture) == textures.end()) picture->Unload();
    }
    const auto fromFile = [](const Texture* texture) { return texture->Due() && !texture->file_.empty(); };
    if (std::ranges::count_if(textures, fromFile) < 2) return;  // Not worth a thread.

    std::vector<const Texture*> due;
    for (const Texture* texture : textures) {
        if (fromFile(texture) && std::ranges::find(due, texture) == due.end()) due.push_back(texture);
    }
    // Each goes to the device as soon as it is read, and its memory with it, while the others are still being read.
    std::vector<std::vector<Pixels>> read(due.size());
    ParallelForThen(
        due.size(), [&](std::size_t i) { read[i] = due[i]->TakeRead(); },
        [&](std::size_t i) {
            due[i]->Send<Pixels>(read[i].front(), std::span(read[i]).subspan(1));
            read[i] = {};
        });
    GiveBackFreedMemory();
}

void Texture::ReadAhead(std::span<const Texture* const> textures) {
    for (const Texture* texture : textures) {
        if (!texture->Due() || texture->file_.empty() || texture->ahead_) continue;
        texture->aheadHalf_ = halfSize_;
        texture->ahead_ = std::async(std::launch::async, &Texture::ReadFile, texture, halfSize_);
    }
}

std::vector<Pixels> Texture::TakeRead() const {
    if (!ahead_) return ReadFile(halfSize_);
    std::vector<Pixels> levels = ahead_->get();
    ahead_.reset();
    return aheadHalf_ == halfSize_ ? std::move(levels) : ReadFile(halfSize_);
}

std::vector<Pixels> Texture::ReadFile(bool half) const {
    // The half picture's first mip level is what the full picture's second would be.
    std::vector<Pixels> levels;
    if (!half) {
        levels.push_back(Pixels::Load(file_));
    } else {
        // A quarter of the texels to decode, and none to average.
        levels.push_back(halfFile_.empty() ? Pixels::LoadHalved(file_) : Pixels::Load(halfFile_));
    }
    std::vector<Pixels> smaller = SmallerLevels(levels.front(), SmallestMipLevel - (half ? 1 : 0));
    std::ranges::move(smaller, std::back_inserter(levels));
    return levels;
}

// Made here rather than by the device, which may have to build a program for each kind of texture to do it.
template <class Picture>
std::vector<Picture> Texture::SmallerLevels(const Picture& largest, int smallest) const {
    std::vector<Picture> levels;
    if (!mipmapped_) return levels;
    for (int level = 1; level <= smallest; ++level)
        levels.push_back((levels.empty() ? largest : levels.back()).Halved());
    return levels;
}

unsigned Texture::DeviceName() const {
    Bind();
    return name_;
}

// The device keeps exactly the levels that are sent, and no more.
void Texture::Allocate(glm::ivec2 size, int levels, unsigned format) const {
    if (name_ != 0 && (size != storedSize_ || levels != storedLevels_ || format != storedFormat_)) {
        glDeleteTextures(1, &name_);
        name_ = 0;
    }
    if (name_ != 0) return glBindTexture(GL_TEXTURE_2D, name_);
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    if (format == GL_R8) {
        // The one byte stands for all four: white, with its alpha multiplied in.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    storedSize_ = size;
    storedLevels_ = levels;
    storedFormat_ = format;
}

template <class Picture>
void Texture::Send(const Picture& largest, std::span<const Picture> smaller) const {
    constexpr bool isCoverage = std::same_as<Picture, Coverage>;
    Allocate({largest.width, largest.height}, static_cast<int>(smaller.size()) + 1, isCoverage ? GL_R8 : GL_RGBA8);
    glPixelStorei(GL_UNPACK_ALIGNMENT, isCoverage ? 1 : 4);
    const auto put = [](int level, const Picture& picture) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, isCoverage ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.bytes.data());
    };
    put(0, largest);
    for (std::size_t level = 0; level < smaller.size(); ++level) put(static_cast<int>(level) + 1, smaller[level]);
    uploaded_ = true;
    uploadedHalf_ = !file_.empty() && halfSize_;
}

void Texture::Unload() {
    if (ahead_) {
        ahead_->wait();  // It reads this texture's own members.
        ahead_.reset();
    }
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded_ = false;
    storedLevels_ = 0;
}

}  // namespace engine
