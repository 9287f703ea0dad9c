#include "engine/render/Texture.h"

#include <algorithm>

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
    if (name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    used_ = true;
    if (uploaded_) return;
    if (file_.empty()) {
        Upload(pixels_);
    } else {
        Upload(Pixels::Load(file_));
    }
    uploaded_ = true;
}

unsigned Texture::DeviceName() const {
    Bind();
    return name_;
}

void Texture::Upload(const Pixels& pixels) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped_ ? SmallestMipLevel : 0);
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
