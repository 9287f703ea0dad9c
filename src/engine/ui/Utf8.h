#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Stands for bytes that are not UTF-8.
inline constexpr char32_t Replacement = 0xfffd;

/// Takes the first character off `text`, which must not be empty.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

inline bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

}  // namespace engine::utf8
