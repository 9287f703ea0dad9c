#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Outlined UTF-8 text in the node's rectangle; `ReadLetters` lists the tags. `color` is that of the letters outside
/// colour tags, and its alpha fades everything. The text is laid out only when it is next drawn or measured.
class Label : public Renderer {
public:
    static constexpr Color Ink = Color::Hex(0x23203f);

    explicit Label(std::string_view text = {}, const TextStyle& textStyle = {}) : style(textStyle), text_(text) {}

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    /// Makes room for texts of up to so many letters on one line, for a label whose text changes while the game is
    /// busiest.
    void Reserve(std::size_t letters) { layout_.Reserve(letters); }
    /// As it is read on the screen, without the tags.
    std::string shownText() const;

    /// In design pixels around the node; valid until the label next changes.
    const TextLayout& layout() const;
    /// The id of the link at that screen point, if any.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Draw(Painter& painter) override;

    TextStyle style;
    std::optional<Color> outline = Ink;

private:
    struct Setting {
        TextStyle style;
        Rect area;

        bool operator==(const Setting&) const = default;
    };

    std::string text_;
    mutable TextLayout layout_;
    mutable std::optional<Setting> laidOutFor_;
};

}  // namespace engine
