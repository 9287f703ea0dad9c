/*
 * Draws a fixed scene straight through the engine's batcher, one backdrop over the whole window
 * and 600 turning discs, and times it. The two pictures are computed in code and the discs are
 * scattered from a constant seed, so each run draws the same scene. MeasureBare opens the window
 * first, builds the scene inside it, draws warm-up frames and then times each further frame up to
 * the end of Finish.
 */
#include <cmath>
#include <numbers>

#include "Measuring.h"
#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"

namespace bench {
namespace {

constexpr int QuadCount = 600;
constexpr float QuadSize = 48;
constexpr int WarmFrames = 60;
constexpr int MeasuredFrames = 300;

/// Opaque, and large enough to be drawn texel for texel.
engine::Pixels Backdrop() {
    engine::Pixels pixels(WindowSize.x, WindowSize.y);
    for (int y = 0; y < pixels.height; ++y) {
        std::span<std::uint8_t> row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            // The product comes before the division, to keep whole-number precision. The last
            // column of 540 gives 539 * 255 / 540 = 254, so the value fits a byte.
            row[x * 4 + 0] = static_cast<std::uint8_t>(x * 255 / pixels.width);
            row[x * 4 + 1] = static_cast<std::uint8_t>(y * 255 / pixels.height);
            row[x * 4 + 2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
            row[x * 4 + 3] = 255;
        }
    }
    return pixels;
}

/// A disc that fades out towards its edge, its alpha multiplied in.
engine::Pixels Disc() {
    const int size = static_cast<int>(QuadSize);
    engine::Pixels pixels(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the middle of the texel, as a share of the half size: 0 at the centre,
            // 1 at the rim, and about 1.38 in the corner texels.
            const float distance = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            // Fully opaque up to a distance of 0.2, 0.2 at the rim and 0 from 1.2 on, which leaves
            // the corners clear.
            const float alpha = std::clamp(1.2f - distance, 0.f, 1.f);
            const std::array<float, 3> colour{1, 0.8f * (1 - distance / 2), 0.3f};
            for (int channel = 0; channel < 3; ++channel) {
                pixels.Row(y)[x * 4 + channel] = static_cast<std::uint8_t>(colour[channel] * alpha * 255);
            }
            pixels.Row(y)[x * 4 + 3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    return pixels;
}

/// A square of window pixels around `centre`, turned by `angle`, in clip space.
std::array<engine::Batcher::Vertex, 4> Square(engine::Vec2 centre, float size, float angle) {
    // Half a side along the turned x axis; `across` is the same vector a quarter turn on. At angle
    // 0 and size 48 they are (24, 0) and (0, 24), and the first corner lies at (-24, -24) from the
    // centre.
    const engine::Vec2 along = engine::Vec2(std::cos(angle), std::sin(angle)) * (size / 2);
    const engine::Vec2 across(-along.y, along.x);
    const std::array<engine::Vec2, 4> offsets{-along - across, along - across, along + across, -along + across};
    const std::array<engine::Vec2, 4> uvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    std::array<engine::Batcher::Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Maps 0 to the window's size onto -1 to 1: in a window 540 wide, x = 270 gives 0 and x =
        // 540 gives 1.
        const engine::Vec2 clip = (centre + offsets[i]) / engine::Vec2(WindowSize) * 2.f - 1.f;
        corners[i] = {{clip.x, clip.y, 1}, uvs[i], {230, 230, 230, 230}};
    }
    return corners;
}

// Holds the textures that the batches point to, so it must live inside the window's lifetime.
class BareFrame {
public:
    BareFrame() : backdrop_(Backdrop()), disc_(Disc()) {
        // Scattered over the screen, each turning at a pace of its own.
        std::uint32_t state = 12345;
        const auto next = [&state] {
            // A linear congruential step that relies on unsigned wrap-around. The upper 24 bits
            // divided by 2^24 give a number from 0 up to but not including 1, which a float holds
            // exactly.
            state = state * 1664525 + 1013904223;
            return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
        };
        for (Quad& quad : quads_) {
            // The calls of `next` in braces run from left to right, so the scene is the same on
            // each run. The turn lies between -0.1 and 0.1 radians a frame.
            quad = {{next() * WindowSize.x, next() * WindowSize.y},
                    next() * 2 * std::numbers::pi_v<float>,
                    (next() - 0.5f) * 0.2f};
        }
    }

    // The angle follows from the frame number alone, with nothing carried over from the frame
    // before. The backdrop is added first, so that the discs are blended over it.
    void Draw(int frame) {
        batcher_.Begin({{0, 0}, WindowSize}, engine::Color::Black);
        const std::array<engine::Batcher::Vertex, 4> whole{{{{-1, -1, 1}, {0, 1}, {255, 255, 255, 255}},
                                                            {{1, -1, 1}, {1, 1}, {255, 255, 255, 255}},
                                                            {{1, 1, 1}, {1, 0}, {255, 255, 255, 255}},
                                                            {{-1, 1, 1}, {0, 0}, {255, 255, 255, 255}}}};
        batcher_.Add(&backdrop_, engine::Material::Normal, whole);
        for (const Quad& quad : quads_) {
            batcher_.Add(&disc_, engine::Material::Normal,
                         Square(quad.centre, QuadSize, quad.angle + quad.turn * static_cast<float>(frame)));
        }
        batcher_.End();
        engine::Graphics::Finish();
    }

    int drawCalls() const { return batcher_.drawCalls(); }

private:
    struct Quad {
        engine::Vec2 centre;
        float angle;
        float turn;  ///< Radians a frame.
    };

    engine::Batcher batcher_;
    engine::Texture backdrop_;
    engine::Texture disc_;
    std::array<Quad, QuadCount> quads_;
};

}  // namespace

void MeasureBare(Report& report) {
    engine::Window window({.title = "bench", .size = WindowSize, .offscreen = true});
    report.AddMoment("window");
    {
        // The block ends the scene, and with it the textures, before the window closes.
        BareFrame bare;
        bare.Draw(0);
        report.AddMoment("first_frame");

        for (int frame = 1; frame <= WarmFrames; ++frame) bare.Draw(frame);
        std::vector<double> seconds;
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            // Finish is inside Draw, so the time covers the wait for the drawing as well as its
            // submission.
            bare.Draw(WarmFrames + frame);
            seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        report.Add("frame_seconds", Median(seconds));
        report.Add("draw_calls", bare.drawCalls());
        report.AddText("device", engine::Graphics::DeviceName());
    }
}

}  // namespace bench
