#include "engine/formats/AtlasIndex.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

// A page is [file, width, height, standalone] and a sprite is [name, page, texels, frame, content, slice], the slice
// being left out when there is none. Rows in place of objects keep thousands of sprites quick to read.

namespace engine {
namespace {

Rect ReadRect(const Json& json) {
    return {{json.At(0).As<float>(), json.At(1).As<float>()}, {json.At(2).As<float>(), json.At(3).As<float>()}};
}

AtlasIndex::Entry ReadEntry(const Json& row, int pageCount) {
    AtlasIndex::Entry entry{row.At(0).As<std::string>(), row.At(1).As<int>(), ReadRect(row.At(2)), ReadRect(row.At(3)),
                            ReadRect(row.At(4))};
    if (entry.page < 0 || entry.page >= pageCount) row.At(1).Fail("is not a page");
    if (row.Elements().size() > 5) {
        const Rect slice = ReadRect(row.At(5));
        entry.slice = {slice.min.x, slice.min.y, slice.max.x, slice.max.y};
    }
    return entry;
}

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string Row(const Rect& rect) {
    return fmt::format("[{},{},{},{}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

std::string Row(const AtlasIndex::Entry& entry) {
    const auto [left, top, right, bottom] = entry.slice;
    const std::string slice = entry.slice == Insets{} ? "" : "," + Row(Rect{{left, top}, {right, bottom}});
    return fmt::format("[{},{},{},{},{}{}]", Quoted(entry.name), entry.page, Row(entry.texels), Row(entry.frame),
                       Row(entry.content), slice);
}

std::string Row(const AtlasIndex::Page& page) {
    return fmt::format("[{},{},{},{}]", Quoted(page.file), page.width, page.height, page.standalone);
}

std::string Rows(const auto& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "\n" : ",\n") + Row(item);
    return text;
}

}  // namespace

std::string AtlasIndex::Page::HalfFile() const {
    const std::filesystem::path path(file);
    return (path.parent_path() / fmt::format("{}.half{}", path.stem().string(), path.extension().string())).string();
}

AtlasIndex AtlasIndex::Load(const std::filesystem::path& file) {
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
    return fmt::format("{{\"pages\":[{}\n],\"sprites\":[{}\n]}}\n", Rows(pages), Rows(sprites));
}

}  // namespace engine
