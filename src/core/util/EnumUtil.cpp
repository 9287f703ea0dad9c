#include "core/util/EnumUtil.h"

#include <charconv>
#include <ranges>

#include "engine/base/Log.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The declaration reads "A, B = 100, C".
std::vector<EnumUtil::Entry> EnumUtil::ParseDeclaration(std::string_view declaration) {
    std::vector<Entry> entries;
    std::int32_t next = 0;
    for (const auto piece : std::views::split(declaration, ',')) {
        const std::string_view item(piece.begin(), piece.end());
        const std::size_t equals = item.find('=');
        if (equals != item.npos) {
            const std::string_view number = Trimmed(item.substr(equals + 1));
            const char* end = number.data() + number.size();
            if (std::from_chars(number.data(), end, next).ptr != end) engine::Log::Fatal(item);
        }
        const std::string_view name = Trimmed(item.substr(0, equals));
        if (!name.empty()) entries.push_back({name, next++});
    }
    return entries;
}
