#pragma once

#include <filesystem>
#include <utility>

#include "engine/render/Pixels.h"

namespace engine {

/// A picture, with its alpha multiplied in, that goes to the graphics device when it is first drawn. A run that draws
/// nothing needs no device; one that has drawn must free its textures before its window.
class Texture {
public:
    /// `size` is that of the file, which is not read yet.
    Texture(std::filesystem::path file, glm::ivec2 size, bool mipmapped);
    /// A picture that is kept in memory and may be changed through `Edit`.
    explicit Texture(Pixels pixels, bool mipmapped = true);
    ~Texture() { Unload(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// One white texel, for plain fills.
    static Pixels WhitePixel();

    Vec2 size() const { return size_; }
    Pixels Read() const;
    /// For a texture made from pixels. The changes show from the next draw on.
    Pixels& Edit();

    void Bind() const;
    /// The graphics device's name for it, uploading it first if need be, for a drawing library of the debug tools
    /// that binds textures itself. Counts as a draw: call it in every frame that shows the texture.
    unsigned DeviceName() const;
    /// Whether it has been drawn since this was last asked.
    bool TakeUsed() { return std::exchange(used_, false); }
    /// Gives the device's copy back, until the next draw.
    void Unload();

private:
    void Upload(const Pixels& pixels) const;

    std::filesystem::path file_;
    Pixels pixels_;
    Vec2 size_;
    bool mipmapped_;
    mutable unsigned name_ = 0;
    mutable bool uploaded_ = false;
    mutable bool used_ = false;
};

}  // namespace engine
