#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

/// A picture, with its alpha multiplied in, that goes to the graphics device when it is first drawn. A run that draws
/// nothing needs no device; one that has drawn must free its textures before its window.
class Texture {
public:
    /// `size` is that of the file, which is not read yet. `halfFile`, if given, holds the same picture at half that
    /// size, made as `Pixels::Halved` would make it, to be read in its place while `SetHalfSize` is set.
    Texture(std::filesystem::path file, glm::ivec2 size, bool mipmapped, std::filesystem::path halfFile = {});
    /// A picture that is kept in memory and may be changed through `Edit`.
    explicit Texture(Pixels pixels, bool mipmapped = true);
    /// A white picture that is kept in memory and may be changed through `EditCoverage`. The device holds one byte a
    /// texel of it, and shows it as `Coverage::ToPixels` would.
    explicit Texture(Coverage coverage, bool mipmapped = true);
    ~Texture() { Unload(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// One white texel, for plain fills.
    static Pixels WhitePixel();

    /// Pictures from files go to the device at half their size while this is set, for a screen that shows the design
    /// at half its size or less and so would only ever sample the smaller mip levels. Those already there are sent
    /// again at the new size when they are next drawn. Texel coordinates and `size` stay those of the file.
    static void SetHalfSize(bool half) { halfSize_ = half; }

    Vec2 size() const { return size_; }
    Pixels Read() const;
    /// For a texture made from pixels. The changes show from the next draw on.
    Pixels& Edit();
    /// The same for one made from a coverage.
    Coverage& EditCoverage();

    void Bind() const;
    /// Sends to the device those that are not there as they should be, reading their files side by side.
    static void Prepare(std::span<const Texture* const> textures);
    /// At the next `Prepare`, before anything is sent, those of `pictures` that it is not given leave the device.
    static void ReleaseAtNextPrepare(std::span<Texture* const> pictures);
    /// Starts reading the files of those that will have to go to the device, each on a thread of its own, for a
    /// scene that is about to show them: the frame that first draws them then waits for less, or not at all.
    static void ReadAhead(std::span<const Texture* const> textures);
    /// The graphics device's name for it, uploading it first if need be, for a drawing library of the debug tools
    /// that binds textures itself. Counts as a draw: call it in every frame that shows the texture.
    unsigned DeviceName() const;
    /// Whether the device holds it now.
    bool onDevice() const { return name_ != 0; }
    /// Whether it has been drawn since this was last asked.
    bool TakeUsed() { return std::exchange(used_, false); }
    /// Gives the device's copy back, until the next draw, and forgets what is being read ahead.
    void Unload();

private:
    /// Whether it must go to the device before it is drawn.
    bool Due() const { return !uploaded_ || (!file_.empty() && uploadedHalf_ != halfSize_); }
    /// The file's picture, at half its size or not, and its smaller mip levels after it. May run on any thread.
    std::vector<Pixels> ReadFile(bool half) const;
    /// What goes to the device now: what was read ahead if it was read at the size now wanted, else read now.
    std::vector<Pixels> TakeRead() const;
    /// The smaller mip levels of a mipmapped texture, down to `smallest`; none of one that is not.
    template <class Picture>
    std::vector<Picture> SmallerLevels(const Picture& largest, int smallest) const;
    template <class Picture>
    void Send(const Picture& largest, std::span<const Picture> smaller) const;
    /// Binds a texture of that size, levels and internal format, made anew unless the one bound last fits.
    void Allocate(glm::ivec2 size, int levels, unsigned format) const;

    static inline bool halfSize_ = false;
    static inline std::vector<Texture*> releasedAtNextPrepare_;

    std::filesystem::path file_;
    std::filesystem::path halfFile_;
    Pixels pixels_;
    Coverage coverage_;
    bool isCoverage_ = false;
    Vec2 size_;
    bool mipmapped_;
    mutable unsigned name_ = 0;
    // What the device holds under that name.
    mutable glm::ivec2 storedSize_{0};
    mutable int storedLevels_ = 0;
    mutable unsigned storedFormat_ = 0;
    mutable bool uploaded_ = false;
    mutable bool uploadedHalf_ = false;
    mutable bool used_ = false;
    /// Being read on another thread, and at which size.
    mutable std::optional<std::future<std::vector<Pixels>>> ahead_;
    mutable bool aheadHalf_ = false;
};

}  // namespace engine
