#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Json.h"

/// Declares a 32-bit `enum class` whose names `EnumUtil` and the log know. Values, where given, are decimal numbers.
#define NAMED_ENUM(Type, ...)                          \
    enum class Type : std::int32_t { __VA_ARGS__ };    \
    constexpr std::string_view EnumDeclaration(Type) { \
        return #__VA_ARGS__;                           \
    }

template <class T>
concept NamedEnum = requires(T value) {
    EnumDeclaration(value);
};

class EnumUtil {
public:
    /// In the order of their declaration.
    template <NamedEnum T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const Entry& entry : Entries<T>()) values.push_back(static_cast<T>(entry.value));
        return values;
    }

    template <NamedEnum T>
    static T Max() {
        return std::ranges::max(GetEnumValues<T>());
    }

    /// Exactly as declared; empty for a number that has no name, as one from a save file may not.
    template <NamedEnum T>
    static std::string_view Name(T value) {
        const auto found = std::ranges::find(Entries<T>(), static_cast<std::int32_t>(value), &Entry::value);
        return found == Entries<T>().end() ? std::string_view() : found->name;
    }

    template <NamedEnum T>
    static std::optional<T> Parse(std::string_view name) {
        const auto found = std::ranges::find(Entries<T>(), name, &Entry::name);
        return found == Entries<T>().end() ? std::nullopt : std::optional(static_cast<T>(found->value));
    }

    /// A field of a data file that holds a name. Throws `AssetError` for any other text.
    template <NamedEnum T>
    static T Read(const engine::Json& field) {
        const auto name = field.As<std::string>();
        const std::optional<T> value = Parse<T>(name);
        if (!value) field.Fail(fmt::format("{} is not a known name", name));
        return *value;
    }

private:
    struct Entry {
        std::string_view name;
        std::int32_t value;
    };

    static std::vector<Entry> ParseDeclaration(std::string_view declaration);

    template <NamedEnum T>
    static const std::vector<Entry>& Entries() {
        static const std::vector<Entry> entries = ParseDeclaration(EnumDeclaration(T{}));
        return entries;
    }
};

/// Formats as the name, or as the number where there is none.
template <NamedEnum T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(T value, auto& context) const {
        const std::string_view name = EnumUtil::Name(value);
        return name.empty() ? fmt::format_to(context.out(), "{}", static_cast<std::int32_t>(value))
                            : formatter<std::string_view>::format(name, context);
    }
};
