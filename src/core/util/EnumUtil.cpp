/*
 * Turns the text of an enum's declaration into name and value pairs, numbered as C++ numbers them.
 */
#include "core/util/EnumUtil.h"

#include <ranges>

#include "engine/base/Parse.h"

// The declaration reads "A, B = 100, C".
std::vector<EnumUtil::Entry> EnumUtil::ParseDeclaration(std::string_view declaration) {
    std::vector<Entry> entries;
    std::int32_t next = 0;
    for (const auto item : std::views::split(declaration, ',')) {
        const auto [name, number] = engine::SplitOnce(engine::Trimmed({item.begin(), item.end()}), '=');
        // A given number restarts the count, so "A, B = 100, C" yields 0, 100 and 101.
        if (!number.empty()) next = engine::ParseNumber<std::int32_t>(engine::Trimmed(number)).value();
        if (!name.empty()) entries.push_back({engine::Trimmed(name), next++});
    }
    return entries;
}
