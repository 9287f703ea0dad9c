#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A character of a text, with what the tags around it say.
struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    std::string_view link;  ///< Points into the text that was read.
};

/// Replaces `letters` by the characters of a UTF-8 text. With `tags`, it obeys `<color=#rrggbb>`, `<color=red>` and
/// `<link="id">` up to their `</color>` and `</link>`; colours nest, and anything else in angle brackets is just text.
void ReadLetters(std::string_view text, bool tags, std::vector<Letter>& letters);

}  // namespace engine
