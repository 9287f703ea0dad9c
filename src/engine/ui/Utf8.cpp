/*
 * Decodes and encodes one character at a time, answering malformed bytes with `Replacement`.
 */
#include "engine/ui/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xe2 has three, and the mask 0x0f keeps its payload of 2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read next as a lead.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // Rejects forms longer than needed, such as 0xc0 0x80 for zero.
    return character < Smallest[length - 1] || character > 0x10ffff || surrogate ? Replacement : character;
}

void Append(std::string& text, char32_t character) {
    int following = 3;
    while (character < Smallest[following]) --following;
    // The cast keeps the low byte: for two following bytes 0x3fe0 becomes 0xe0.
    const char32_t marker = following == 0 ? 0 : 0xff80 >> following;
    text += static_cast<char>(marker | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
}

}  // namespace engine::utf8
