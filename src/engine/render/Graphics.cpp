/*
 * Runs one frame from scene to pixels: resources and picture size are settled first, then the draw
 * list is built and replayed into the batcher, whose `End` does the drawing. A capture is the same
 * frame with an offscreen framebuffer bound.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

void Graphics::Render() {
    Resources::PrepareFrame();
    ChoosePictureSize();
    list_.Build();
    batcher_.Begin(Screen::viewport(), Camera::main() ? Camera::main()->background : Color::Black);
    list_.Draw(batcher_);
    batcher_.End();
}

// A 540 by 960 screen has a scale of 0.5, within the limit of 0.501, so pictures go at half size;
// at 1080 by 1920 the scale is 1 and they stay whole.
void Graphics::ChoosePictureSize() {
    // With a little room for rounding, so that a window of exactly half the design size counts.
    Texture::SetHalfSize(Canvas::scaleFactor() <= 0.5f + 1e-3f);
}

void Graphics::Finish() {
    glFinish();
}

std::string Graphics::DeviceName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

Pixels Graphics::Capture() {
    Pixels shot(Screen::windowSize().x, Screen::windowSize().y);
    GLuint target = 0;
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, shot.width, shot.height);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    Render();
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.bytes.data());

    // Deleting the bound framebuffer makes the default one current again.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &storage);
    // OpenGL returns the bottom row first, so rows are swapped end for end; with 5 rows, 0 and 4
    // then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < shot.height / 2; ++y) std::ranges::swap_ranges(shot.Row(y), shot.Row(shot.height - 1 - y));
    return shot;
}

}  // namespace engine
