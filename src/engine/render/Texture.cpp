#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int SmallestMipLevel = 2;  // The atlases leave room between sprites for no more.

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
    used_ = true;
    if (Due()) return Send(file_.empty() ? pixels_ : ReadFile());
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::Prepare(std::span<const Texture* const> textures) {
    const auto fromFile = [](const Texture* texture) { return texture->Due() && !texture->file_.empty(); };
    if (std::ranges::count_if(textures, fromFile) < 2) return;  // Not worth a thread.

    std::vector<const Texture*> due;
    for (const Texture* texture : textures) {
        if (fromFile(texture) && std::ranges::find(due, texture) == due.end()) due.push_back(texture);
    }
    std::vector<Pixels> read(due.size());
    std::vector<std::exception_ptr> failures(due.size());
    std::atomic<std::size_t> next{0};
    const auto readSome = [&] {
        for (std::size_t i = next++; i < due.size(); i = next++) {
            try {
                read[i] = due[i]->ReadFile();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> readers;
        const std::size_t count = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, due.size());
        for (std::size_t i = 0; i < count; ++i) readers.emplace_back(readSome);
    }
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        due[i]->Send(read[i]);
        read[i] = {};  // Each one's memory goes as soon as it is on the device.
    }
}

Pixels Texture::ReadFile() const {
    // The first mip level of the half picture is what the full picture's second would be.
    return halfSize_ ? Pixels::LoadHalved(file_) : Pixels::Load(file_);
}

void Texture::Send(const Pixels& pixels) const {
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    const bool half = !file_.empty() && halfSize_;
    Upload(pixels, half ? SmallestMipLevel - 1 : SmallestMipLevel);
    uploaded_ = true;
    uploadedHalf_ = half;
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
