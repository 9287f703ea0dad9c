#pragma once

#include <span>

#include "engine/scene/Anchoring.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

/// How a text is set in its rectangle. Lengths are design pixels. A rectangle without width or height sets no limit
/// that way.
struct TextStyle {
    float size = 48;
    std::optional<float> minSize;  ///< With one, the text shrinks that far to fit.
    Vec2 align = anchor::Center;   ///< One of the `anchor` points.
    bool wrap = false;             ///< Lines also break between words, not only at "\n".
    bool richText = true;          ///< Otherwise tags show as they are written: for what a player has typed.

    bool operator==(const TextStyle&) const = default;
};

/// Where each character of a text goes. Setting another text reuses the memory.
class TextLayout {
public:
    /// The letters' links point into `text` afterwards.
    void Set(Font& font, std::string_view text, const TextStyle& style, const Rect& area);
    /// Makes room for a text of so many letters on one line, so that laying it out takes no memory.
    void Reserve(std::size_t letters);

    std::span<const Letter> letters() const { return letters_; }
    /// For each letter, as wide as its advance and as high as the font size, with the capitals in the middle.
    std::span<const Rect> boxes() const { return boxes_; }
    /// After shrinking.
    float fontSize() const { return fontSize_; }
    /// How far the baseline lies above the bottom of a box.
    float baseline() const { return baseline_; }
    /// Of all the lines together.
    Vec2 size() const { return size_; }

private:
    struct Line {
        std::size_t end;  ///< One past its last letter.
        float width;      ///< In font sizes.
    };

    /// Breaks the lines at that font size. False when the text sticks out or a word had to be split.
    bool Break(float fontSize, Vec2 room, bool wrap);
    void Place(const Rect& area, Vec2 align);

    std::vector<Letter> letters_;
    std::vector<float> advances_;  ///< In font sizes.
    std::vector<Line> lines_;
    std::vector<Rect> boxes_;
    float fontSize_ = 0;
    float baseline_ = 0;
    Vec2 size_{0};
};

}  // namespace engine
