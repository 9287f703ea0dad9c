#pragma once

#include <string>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws the running scene. Needs a current OpenGL ES context for as long as it lives; `Window` has one.
class Graphics {
public:
    Graphics() { ++living_; }
    ~Graphics() { --living_; }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Whether anything draws: a run without a window never sends a picture to a device.
    static bool Drawing() { return living_ > 0; }

    /// Into the window.
    void Render();
    /// Into a picture of `Screen::windowSize`, whatever the size of the real window.
    Pixels Capture();

    /// In the last `Render` or `Capture`.
    int drawCalls() const { return batcher_.drawCalls(); }

    /// Waits until the device has finished all that it has been given to draw.
    static void Finish();
    /// The device's own name for itself, such as that of a software rasteriser.
    static std::string DeviceName();
    /// Whether pictures go to the device at half their size, as the screen now is; see `Texture::SetHalfSize`.
    static void ChoosePictureSize();

private:
    static inline int living_ = 0;

    Batcher batcher_;
    DrawList list_;
};

}  // namespace engine
