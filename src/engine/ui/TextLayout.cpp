/*
 * Reads the letters, measures their advances, breaks them into lines and gives each letter a box.
 * Advances and line widths are in font sizes, so `Break` can try one size after another without
 * measuring again. `Place` must come after the final `Break`, whose lines, font size and total
 * size it uses.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float LineSpacing = 1.2f;   // Font sizes from one baseline to the next.
constexpr float WordSpacing = 0.07f;  // Added to a space, most of which the outlines would fill.
constexpr float SizePrecision = 0.25f;

float Limit(float length) {
    constexpr float Slack = 0.01f;  // A rectangle that was sized to its text must hold it.
    return length > 0 ? length + Slack : std::numeric_limits<float>::infinity();
}

}  // namespace

void TextLayout::Set(Font& font, std::string_view text, const TextStyle& style, const Rect& area) {
    ReadLetters(text, style.richText, letters_);
    advances_.clear();
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const char32_t character = letters_[i].character;
        const char32_t next = i + 1 < letters_.size() ? letters_[i + 1].character : 0;
        advances_.push_back(font.Advance(character, next) + (character == ' ' ? WordSpacing : 0));
    }

    const Vec2 room{Limit(area.size().x), Limit(area.size().y)};
    if (!Break(style.size, room, style.wrap) && style.minSize) {
        // The smallest size is accepted untested, so the text may still stick out there. From 48
        // down to 24 the halving takes seven tries.
        float accepted = std::min(*style.minSize, style.size);
        for (float tooLarge = style.size; tooLarge - accepted > SizePrecision;) {
            const float middle = (accepted + tooLarge) / 2;
            (Break(middle, room, style.wrap) ? accepted : tooLarge) = middle;
        }
        // The last try may have been too large, so the lines are broken once more at the accepted
        // size.
        Break(accepted, room, style.wrap);
    }
    // Leaves equal room above and below the capitals: with a height of 0.7 at size 40, 6 each.
    baseline_ = fontSize_ * (1 - font.capHeight()) / 2;
    Place(area, style.align);
}

void TextLayout::Reserve(std::size_t letters) {
    letters_.reserve(letters);
    advances_.reserve(letters);
    boxes_.reserve(letters);
    lines_.reserve(1);
}

bool TextLayout::Break(float fontSize, Vec2 room, bool wrap) {
    lines_.clear();
    bool wordsWhole = true;
    float width = 0;
    std::optional<Line> atSpace;  // The line, were it to end at its latest space.
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const char32_t character = letters_[i].character;
        // A width above zero is required so that a line holds at least one letter and the loop
        // moves on, however narrow the room.
        const bool overflows = wrap && width > 0 && (width + advances_[i]) * fontSize > room.x;
        if (character == '\n' || (overflows && character != ' ')) {
            if (character == '\n') {
                lines_.push_back({i + 1, width});
            } else {
                wordsWhole &= atSpace.has_value();
                lines_.push_back(atSpace.value_or(Line{i, width}));
            }
            // The loop's own step then lands on the new line's first letter, and letters after the
            // space are measured again.
            i = lines_.back().end - 1;
            width = 0;
            atSpace.reset();
            continue;
        }
        // A run of spaces keeps the width from before its first one, so spaces at a break do not
        // count.
        if (character == ' ') atSpace = Line{i + 1, atSpace && atSpace->end == i ? atSpace->width : width};
        width += advances_[i];
    }
    lines_.push_back({letters_.size(), width});

    fontSize_ = fontSize;
    // Three lines at size 40 are 40 * (1 + 2 * 1.2) = 136 high.
    size_ = fontSize * Vec2(std::ranges::max(lines_, {}, &Line::width).width, 1 + (lines_.size() - 1) * LineSpacing);
    return wordsWhole && size_.x <= room.x && size_.y <= room.y;
}

void TextLayout::Place(const Rect& area, Vec2 align) {
    boxes_.clear();
    const Vec2 origin = area.At(align);
    float top = origin.y + size_.y * (1 - align.y);
    for (const Line& line : lines_) {
        float x = origin.x - line.width * fontSize_ * align.x;
        // The count of boxes doubles as the index of the next letter, so spaces and line breaks
        // need boxes too.
        while (boxes_.size() < line.end) {
            const float right = x + advances_[boxes_.size()] * fontSize_;
            boxes_.push_back({{x, top - fontSize_}, {right, top}});
            x = right;
        }
        top -= fontSize_ * LineSpacing;
    }
}

}  // namespace engine
