#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <cairo.h>

#include "engine/base/Math.h"

namespace art {

/// One sprite of a sheet, still as vectors. Lengths are design pixels, y downward. Safe to share between threads.
class SvgSprite {
public:
    /// What the sheet says, in the coordinates of `svg`.
    struct Source {
        std::string name;
        std::string where;  ///< The file and the sprite, for messages.
        std::string svg;    ///< An <svg> element that draws this sprite alone.
        engine::Rect viewBox;
        std::optional<engine::Rect> frame;
        std::optional<engine::Vec2> pivot;
        engine::Insets slice;
    };

    explicit SvgSprite(Source source) : source_(std::move(source)) {}

    const Source& source() const { return source_; }
    /// Around the pivot.
    engine::Rect Frame() const;
    /// With the pivot at the origin.
    void Draw(cairo_t* cairo) const;

private:
    engine::Rect FrameInSheet() const;
    engine::Vec2 PivotInSheet() const;
    engine::Rect MeasureFrame() const;

    Source source_;
    mutable std::mutex mutex_;
    mutable std::optional<engine::Rect> measuredFrame_;
};

using SharedSprite = std::shared_ptr<const SvgSprite>;

}  // namespace art
