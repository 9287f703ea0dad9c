/*
 * Wraps a parsed JSON tree in light handles, each made of a shared document, a pointer to one
 * value inside it and the path that led there. Loading leads to parsing, which checks the nesting
 * before it builds the tree. Lookups then make new handles with longer paths, and conversions
 * check the type before they read. Failures end in an `AssetError` that starts with the document's
 * source.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Value = nlohmann::ordered_json;

// Changes `base` in place. A key that `base` lacks is first created as null by `base[...]`, which
// is no object, so the overlay's value is then copied in whole. Laying {"b": {"c": 5}} over {"a":
// 1, "b": {"c": 2, "d": 3}} gives {"a": 1, "b": {"c": 5, "d": 3}}. Lists are replaced, not joined,
// and a null in the overlay replaces too.
void Merge(Value& base, const Value& overlay) {
    if (!base.is_object() || !overlay.is_object()) {
        base = overlay;
        return;
    }
    for (const auto& member : overlay.items()) Merge(base[member.key()], member.value());
}

}  // namespace

// Handles point into `root`, so it must not change once the first handle has been given out.
struct Json::Document {
    std::string source;
    Value root;
};

// `value` must lie within `document`, whose shared ownership is what keeps the pointer valid.
Json::Json(std::shared_ptr<const Document> document, const Value& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

Json Json::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), file.string());
}

// Scans once with a counter instead of recursion, so its own stack use does not grow with the
// text.
bool Json::NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (inString) {
            if (letter == '\\') {
                ++i;  // An escaped quote or backslash ends nothing.
            } else if (letter == '"') {
                inString = false;
            }
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            // With 256 brackets open the text still passes; the next one to open is refused.
            if (++depth > MaxDepth) return true;
        } else if ((letter == ']' || letter == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::string Json::TooDeep(std::string_view source) {
    return fmt::format("{}: is nested deeper than {} levels", source, MaxDepth);
}

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // Must come before the parse, which builds the whole tree.
    if (NestsTooDeep(text)) throw AssetError(TooDeep(document->source));
    try {
        document->root = Value::parse(text);
    } catch (const Value::exception& error) {
        const std::string_view message = error.what();  // "[error id] explanation"
        // Drops the bracketed id. Without a space `find` gives `npos`, and adding 1 wraps to 0,
        // which keeps the whole message.
        throw AssetError(fmt::format("{}: {}", document->source, message.substr(message.find(' ') + 1)));
    }
    return {document, document->root, ""};
}

Json Json::Member(std::string_view key, const Value& value) const {
    return {document_, value, path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key)};
}

Json Json::operator[](std::string_view key) const {
    std::optional<Json> member = Find(key);
    // The value passed here only fills the parameter: the handle is made for its path, so that the
    // error names the absent key and not its parent.
    if (!member) Member(key, *value_).Fail("is missing");
    return std::move(*member);
}

Json Json::At(std::size_t index) const {
    if (!IsArray() || index >= value_->size()) Fail(fmt::format("expected a list of {} or more", index + 1));
    return {document_, (*value_)[index], fmt::format("{}[{}]", path_, index)};
}

// Absence gives nothing, but asking something other than an object throws. A member that is
// present and null counts as found, so `Get` then fails on its type instead of using the fallback.
std::optional<Json> Json::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = value_->find(std::string(key));
    if (found == value_->end()) return std::nullopt;
    return Member(key, *found);
}

std::vector<Json> Json::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Json> elements;
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) elements.push_back(At(i));
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), Member(member.key(), member.value()));
    return members;
}

template <>
bool Json::As() const {
    if (!IsBool()) Fail("expected true or false");
    return value_->get<bool>();
}

template <>
std::int64_t Json::As() const {
    if (!value_->is_number_integer()) Fail("expected a whole number");
    // The library keeps non-negative whole numbers as unsigned, so 9223372036854775808 would turn
    // negative in the conversion below.
    if (value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>())) {
        Fail("is too large");
    }
    return value_->get<std::int64_t>();
}

template <>
int Json::As() const {
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("is too large");
    return static_cast<int>(wide);
}

template <>
double Json::As() const {
    // Whole numbers pass as well, so `3` can be read as a `double` or `float`.
    if (!IsNumber()) Fail("expected a number");
    return value_->get<double>();
}

template <>
float Json::As() const {
    return static_cast<float>(As<double>());
}

template <>
std::string Json::As() const {
    if (!IsString()) Fail("expected a text");
    return value_->get<std::string>();
}

template <>
Vec2 Json::As() const {
    if (!IsArray() || value_->size() != 2) Fail("expected two numbers");
    return {At(0).As<float>(), At(1).As<float>()};
}

template <>
Color Json::As() const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as #ffc233");
    return *color;
}

bool Json::IsNull() const {
    return value_->is_null();
}

bool Json::IsBool() const {
    return value_->is_boolean();
}

bool Json::IsNumber() const {
    return value_->is_number();
}

bool Json::IsString() const {
    return value_->is_string();
}

bool Json::IsArray() const {
    return value_->is_array();
}

bool Json::IsObject() const {
    return value_->is_object();
}

// Merges into a copy of `base`, so neither original changes and the result owns its own tree.
// Source and path come from this value, so later errors name the overlay even for a member that
// came from `base`.
Json Json::Over(const Json& base) const {
    auto merged = std::make_shared<Document>();
    merged->source = document_->source;
    merged->root = *base.value_;
    Merge(merged->root, *value_);
    return {merged, merged->root, path_};
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        // The member itself fails, so the error carries its full path.
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
    }
}

void Json::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", problem));
}

}  // namespace engine
