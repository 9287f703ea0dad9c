#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/AssetError.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// A read-only value in a JSON document that knows where it is. Whatever is missing or of the wrong type throws an
/// `AssetError` such as `levels.json: normal[3].level: expected a whole number`. Copies share the document.
class Json {
public:
    /// The deepest that lists and objects may lie inside one another. A document nested deeper is refused before any
    /// of it is built, since reading, copying and merging a value take stack in proportion to its depth. The game's
    /// own files nest fewer than ten levels.
    static constexpr int MaxDepth = 256;

    static Json Load(const std::filesystem::path& file);
    /// `source` stands for the file's name in error messages.
    static Json Parse(std::string_view text, std::string source);
    /// Whether the text opens more than `MaxDepth` lists and objects inside one another. Brackets within strings do
    /// not count, and the text need not be valid JSON: only a parser's own reading of it must be covered.
    static bool NestsTooDeep(std::string_view text);
    /// What such a text is refused with: `remote-config.json: is nested deeper than 256 levels`.
    static std::string TooDeep(std::string_view source);

    /// A member that must be present.
    Json operator[](std::string_view key) const;
    /// An element that must be present.
    Json At(std::size_t index) const;
    std::optional<Json> Find(std::string_view key) const;
    std::vector<Json> Elements() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// For bool, int, std::int64_t, float, double, std::string, Vec2 (`[x, y]`) and Color (`"#rrggbb"`).
    template <class T>
    T As() const;
    /// A member that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Json> member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// This value laid over `base`: objects merge key by key in the base's order, anything else replaces.
    Json Over(const Json& base) const;

    /// Rejects members other than these, so that a misspelt optional field does not go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);
    Json Member(std::string_view key, const nlohmann::ordered_json& value) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
    std::string path_;
};

template <>
bool Json::As() const;
template <>
int Json::As() const;
template <>
std::int64_t Json::As() const;
template <>
float Json::As() const;
template <>
double Json::As() const;
template <>
std::string Json::As() const;
template <>
Vec2 Json::As() const;
template <>
Color Json::As() const;

}  // namespace engine
