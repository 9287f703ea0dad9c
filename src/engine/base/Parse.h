#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// The number that the whole text spells, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// What comes before and after the first `separator`; the whole text and nothing when there is none.
inline std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

/// Without the white space at its ends.
inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace engine
