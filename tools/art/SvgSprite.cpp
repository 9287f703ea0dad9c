#include "SvgSprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "Bitmap.h"
#include "Geometry.h"
#include "engine/base/AssetError.h"

namespace art {
namespace {

using engine::Rect;
using engine::Vec2;

/// Clear space in a measured frame, so that the edges of a turned sprite are smooth.
constexpr float FrameMargin = 2;
/// How far beyond the viewBox a sprite without a frame is looked for, and the size of a pixel in that search.
constexpr float SearchReach = 1536;
constexpr float SearchStep = 8;

/// librsvg cuts translucent and clipped groups off at the viewport, and mistakes its size when cairo is turned. So it
/// gets an upright viewport that covers the whole target, and the transformation goes into the document.
void RenderSvg(cairo_t* cairo, const SvgSprite::Source& source) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    glm::dvec2 min;
    glm::dvec2 max;
    cairo_clip_extents(cairo, &min.x, &min.y, &max.x, &max.y);
    min = glm::floor(min);
    max = glm::max(glm::ceil(max), min + 1.);
    cairo_translate(cairo, min.x, min.y);

    const RsvgRectangle viewport{0, 0, max.x - min.x, max.y - min.y};
    const std::string document = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
        matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0 - min.x, matrix.y0 - min.y, source.svg);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (handle) rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_restore(cairo);
    if (error) {
        const std::string message = fmt::format("{}: {}", source.where, error->message);
        g_error_free(error);
        throw engine::AssetError(message);
    }
}

}  // namespace

Rect SvgSprite::Frame() const {
    const Rect frame = FrameInSheet();
    return {frame.min - PivotInSheet(), frame.max - PivotInSheet()};
}

void SvgSprite::Draw(cairo_t* cairo) const {
    const Vec2 pivot = PivotInSheet();
    cairo_save(cairo);
    cairo_translate(cairo, -pivot.x, -pivot.y);
    if (const std::optional<Rect>& frame = source_.frame) {
        cairo_rectangle(cairo, frame->min.x, frame->min.y, frame->size().x, frame->size().y);
        cairo_clip(cairo);
    }
    RenderSvg(cairo, source_);
    cairo_restore(cairo);
}

Rect SvgSprite::FrameInSheet() const {
    if (source_.frame) return *source_.frame;
    const std::scoped_lock lock(mutex_);
    if (!measuredFrame_) measuredFrame_ = MeasureFrame();
    return *measuredFrame_;
}

Vec2 SvgSprite::PivotInSheet() const {
    return source_.pivot ? *source_.pivot : FrameInSheet().center();
}

Rect SvgSprite::MeasureFrame() const {
    // By drawing: the bounds that librsvg reports are wrong for translucent, clipped and blurred groups.
    const auto draw = [this](cairo_t* cairo) { RenderSvg(cairo, source_); };
    std::optional<Rect> ink = MeasureInk(Grown(source_.viewBox, SearchReach), draw, SearchStep);
    if (ink) ink = MeasureInk(Grown(*ink, 4 * SearchStep), draw);
    if (!ink) throw engine::AssetError(source_.where + ": draws nothing and has no data-frame");
    return source_.slice == engine::Insets{} ? Grown(*ink, FrameMargin) : *ink;
}

}  // namespace art
