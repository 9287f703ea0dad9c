/*
 * Turns an atlas index into compact JSON rows and back. Loading first tries a fast reader that
 * gives up without a reason, then falls back to the slower `Json` reader, whose errors name the
 * bad field. The two readers and the writer share one row layout by position, so a change to the
 * order of elements has to be made in all three. Pages are read before sprites, because each
 * sprite's page number is checked against the page count.
 */
#include "engine/formats/AtlasIndex.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

// A page is [file, width, height, standalone] and a sprite is [name, page, texels, frame, content, slice], the slice
// being left out when there is none. Rows in place of objects keep thousands of sprites quick to read.

namespace engine {
namespace {

// The order is min x, min y, max x, max y, so [0,0,16,8] spans from (0,0) to (16,8).
Rect ReadRect(const Json& json) {
    return {{json.At(0).As<float>(), json.At(1).As<float>()}, {json.At(2).As<float>(), json.At(3).As<float>()}};
}

AtlasIndex::Entry ReadEntry(const Json& row, int pageCount) {
    AtlasIndex::Entry entry{row.At(0).As<std::string>(), row.At(1).As<int>(), ReadRect(row.At(2)), ReadRect(row.At(3)),
                            ReadRect(row.At(4))};
    // Page numbers count from zero: with 3 pages, 2 is the last that passes.
    if (entry.page < 0 || entry.page >= pageCount) row.At(1).Fail("is not a page");
    if (row.Elements().size() > 5) {
        // The four insets travel in the form of a rectangle: left and top as its min, right and
        // bottom as its max.
        const Rect slice = ReadRect(row.At(5));
        entry.slice = {slice.min.x, slice.min.y, slice.max.x, slice.max.y};
    }
    return entry;
}

/// Reads the rows without the bookkeeping that lets `Json` name a bad field, which for thousands of sprites is most of
/// the time that reading takes. Gives nothing for a file that is not as it should be, which the careful reader then
/// reads again to say where.
class QuickReader {
public:
    static std::optional<AtlasIndex> Read(const std::filesystem::path& file) {
        const std::ifstream stream(file, std::ios::binary);
        if (!stream) return std::nullopt;
        std::ostringstream text;
        text << stream.rdbuf();
        if (Json::NestsTooDeep(text.view())) return std::nullopt;
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object, so the next check catches syntax errors as well.
        const nlohmann::json json = nlohmann::json::parse(text.view(), nullptr, false);
        if (!json.is_object() || !json.contains("pages") || !json.contains("sprites")) return std::nullopt;
        const nlohmann::json& pages = json["pages"];
        const nlohmann::json& sprites = json["sprites"];
        if (!pages.is_array() || !sprites.is_array()) return std::nullopt;

        QuickReader reader;
        AtlasIndex index;
        for (const nlohmann::json& row : pages) {
            // The flag's type is tested here because `get<bool>` would throw on another type; the
            // other fields go through helpers that note a mismatch instead.
            if (!IsRow(row, 4) || !row[3].is_boolean()) return std::nullopt;
            index.pages.push_back(
                {reader.Text(row[0]), reader.Whole(row[1]), reader.Whole(row[2]), row[3].get<bool>()});
        }
        index.sprites.reserve(sprites.size());
        for (const nlohmann::json& row : sprites) {
            if (!IsRow(row, 5) || row.size() > 6) return std::nullopt;
            AtlasIndex::Entry& entry = index.sprites.emplace_back(
                AtlasIndex::Entry{reader.Text(row[0]), reader.Whole(row[1]), reader.Area(row[2]), reader.Area(row[3]),
                                  reader.Area(row[4])});
            // The comparison is between a signed and an unsigned number, which
            // `std::cmp_greater_equal` does without converting either.
            if (entry.page < 0 || std::cmp_greater_equal(entry.page, index.pages.size())) return std::nullopt;
            if (row.size() > 5) {
                const Rect slice = reader.Area(row[5]);
                entry.slice = {slice.min.x, slice.min.y, slice.max.x, slice.max.y};
            }
        }
        // A field of the wrong type does not stop the loops. It leaves a default value and sets
        // the flag, and this one test keeps such an index from being returned.
        return reader.failed_ ? std::nullopt : std::optional(std::move(index));
    }

private:
    static bool IsRow(const nlohmann::json& row, std::size_t least) { return row.is_array() && row.size() >= least; }

    std::string Text(const nlohmann::json& value) {
        if (!value.is_string()) return Failed<std::string>();
        return value.get<std::string>();
    }
    int Whole(const nlohmann::json& value) {
        // The library keeps unsigned and signed integers apart, so each is range-checked in its
        // own 64-bit type before it is narrowed. 3000000000 is refused as too large for an int,
        // and 2.0 because it is stored as a float.
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<int>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
        return fits ? value.get<int>() : Failed<int>();
    }
    float Number(const nlohmann::json& value) {
        if (!value.is_number()) return Failed<float>();
        return static_cast<float>(value.get<double>());
    }
    Rect Area(const nlohmann::json& value) {
        if (!value.is_array() || value.size() < 4) return Failed<Rect>();
        return {{Number(value[0]), Number(value[1])}, {Number(value[2]), Number(value[3])}};
    }
    template <class T>
    T Failed() {
        // The default value lets the caller finish building its row; the flag stays set for the
        // rest of the read.
        failed_ = true;
        return T{};
    }

    bool failed_ = false;
};

std::string Quoted(const std::string& text) {
    // Dumping a JSON string adds the quotes and escapes what needs it. It throws on text that is
    // not valid UTF-8.
    return nlohmann::json(text).dump();
}

std::string Row(const Rect& rect) {
    return fmt::format("[{},{},{},{}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

std::string Row(const AtlasIndex::Entry& entry) {
    const auto [left, top, right, bottom] = entry.slice;
    // Insets that are all zero are left out, and a row without them loads with the default insets,
    // so nothing is lost on the way.
    const std::string slice = entry.slice == Insets{} ? "" : "," + Row(Rect{{left, top}, {right, bottom}});
    return fmt::format("[{},{},{},{},{}{}]", Quoted(entry.name), entry.page, Row(entry.texels), Row(entry.frame),
                       Row(entry.content), slice);
}

std::string Row(const AtlasIndex::Page& page) {
    // fmt writes a bool as true or false, which is also how JSON spells it.
    return fmt::format("[{},{},{},{}]", Quoted(page.file), page.width, page.height, page.standalone);
}

std::string Rows(const auto& items) {
    std::string text;
    // Only the first row finds the text empty and goes without a comma. Two rows give
    // "\n[...],\n[...]", and no rows give an empty string.
    for (const auto& item : items) text += (text.empty() ? "\n" : ",\n") + Row(item);
    return text;
}

}  // namespace

std::string AtlasIndex::Page::HalfFile() const {
    // "art/page0.png" becomes "art/page0.half.png".
    const std::filesystem::path path(file);
    return (path.parent_path() / fmt::format("{}.half{}", path.stem().string(), path.extension().string())).string();
}

AtlasIndex AtlasIndex::Load(const std::filesystem::path& file) {
    // A file that cannot be opened also gives nothing here, which leaves the error to
    // `Json::Load`.
    if (std::optional<AtlasIndex> index = QuickReader::Read(file)) return std::move(*index);
    const Json json = Json::Load(file);
    AtlasIndex index;
    for (const Json& row : json["pages"].Elements()) {
        index.pages.push_back(
            {row.At(0).As<std::string>(), row.At(1).As<int>(), row.At(2).As<int>(), row.At(3).As<bool>()});
    }
    for (const Json& row : json["sprites"].Elements()) {
        index.sprites.push_back(ReadEntry(row, static_cast<int>(index.pages.size())));
    }
    return index;
}

std::string AtlasIndex::ToJson() const {
    // Doubled braces are fmt's escape for single ones.
    return fmt::format("{{\"pages\":[{}\n],\"sprites\":[{}\n]}}\n", Rows(pages), Rows(sprites));
}

}  // namespace engine
