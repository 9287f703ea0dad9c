#include "engine/ui/RichText.h"

#include <utility>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// In the shades of the art, which read better inside an ink outline than pure ones.
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"red", Color::Hex(0xff6b5e)},    {"green", Color::Hex(0x6fdc55)},  {"blue", Color::Hex(0x4d9bff)},
    {"yellow", Color::Hex(0xffc233)}, {"orange", Color::Hex(0xff9a3d)}, {"white", Color::White},
    {"black", Color::Black}};

constexpr std::size_t DeepestNesting = 8;

std::optional<Color> ColorOf(std::string_view value) {
    for (const auto& [name, color] : NamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

/// What follows `prefix` in the tag, without its quotes; empty for another tag.
std::string_view ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return {};
    tag.remove_prefix(prefix.size());
    return tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"') ? tag.substr(1, tag.size() - 2) : tag;
}

/// The tags that are open.
class Markup {
public:
    /// Takes a tag off the front of `text` and obeys it; false when none is there.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Letter Dress(char32_t character) const { return {character, colors_[depth_], link_}; }

private:
    bool Obey(std::string_view tag) {
        if (tag == "/color") {
            if (depth_ > 0) --depth_;
        } else if (tag == "/link") {
            link_ = {};
        } else if (const auto color = ColorOf(ValueOf(tag, "color="))) {
            if (depth_ < DeepestNesting) ++depth_;
            colors_[depth_] = color;
        } else if (const auto link = ValueOf(tag, "link="); !link.empty()) {
            link_ = link;
        } else {
            return false;
        }
        return true;
    }

    std::optional<Color> colors_[DeepestNesting + 1];
    std::size_t depth_ = 0;
    std::string_view link_;
};

}  // namespace

void ReadLetters(std::string_view text, bool tags, std::vector<Letter>& letters) {
    letters.clear();
    Markup markup;
    while (!text.empty()) {
        if (!tags || !markup.Take(text)) letters.push_back(markup.Dress(utf8::Take(text)));
    }
}

}  // namespace engine
