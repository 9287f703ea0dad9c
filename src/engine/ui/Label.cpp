/*
 * Lays out text on demand and draws it from the font's glyph pictures. layout() keeps its result
 * with the style and area it was made for, and redoes it when either differs or SetText has
 * dropped that record. Measuring, link lookup and drawing all go through it, so `style` can be
 * changed directly.
 */
#include "engine/ui/Label.h"

#include "engine/Resources.h"
#include "engine/render/Painter.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    laidOutFor_.reset();
}

std::string Label::shownText() const {
    std::string shown;
    for (const Letter& letter : layout().letters()) utf8::Append(shown, letter.character);
    return shown;
}

const TextLayout& Label::layout() const {
    const Setting setting{style, pixelRect()};
    if (laidOutFor_ != setting) {
        layout_.Set(Resources::GetFont(), text_, style, setting.area);
        laidOutFor_ = setting;
    }
    return layout_;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(node(), screenPoint);
    if (!local) return std::nullopt;
    // The boxes are in design pixels, so the point is converted before the test.
    const Vec2 point = *local / pixelSize();
    const TextLayout& set = layout();
    for (std::size_t i = 0; i < set.letters().size(); ++i) {
        const std::string_view link = set.letters()[i].link;
        if (!link.empty() && set.boxes()[i].Contains(point)) return std::string(link);
    }
    return std::nullopt;
}

void Label::Draw(Painter& painter) {
    const TextLayout& set = layout();
    Font& font = Resources::GetFont();
    // Pictures are made at RasterSize; text at half that size draws them at 0.5.
    const float scale = set.fontSize() / Font::RasterSize;
    // Each call draws one layer of all letters, so no outline covers a neighbour's fill.
    const auto drawAll = [&](GlyphAtlas::Picture Font::Glyph::*layer, auto colorOf) {
        for (std::size_t i = 0; i < set.letters().size(); ++i) {
            const Letter& letter = set.letters()[i];
            const GlyphAtlas::Picture& picture = font.GetGlyph(letter.character).*layer;
            if (!picture.page) continue;
            const Vec2 pen = set.boxes()[i].min + Vec2(0, set.baseline());
            painter.Quad(picture.page, {pen + picture.area.min * scale, pen + picture.area.max * scale}, picture.texels,
                         colorOf(letter));
        }
    };

    // At an opacity of 0.5 the outlines get 0.25.
    const float opacity = painter.color.a;
    // Outlines overlap and lie under the letters, so they fade faster; otherwise fading text would turn dark.
    painter.color = Color::White.WithAlpha(opacity * opacity);
    if (outline) drawAll(&Font::Glyph::outline, [&](const Letter&) { return *outline; });
    painter.color.a = opacity;
    // The painter already carries the opacity; the label's own alpha is set to 1 so that it does
    // not count twice.
    drawAll(&Font::Glyph::fill, [&](const Letter& letter) { return letter.color.value_or(color.WithAlpha(1)); });
}

}  // namespace engine
