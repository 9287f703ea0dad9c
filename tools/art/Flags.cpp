/*
 * Pairs the countries of a list with the PNG pictures that exist for them. The constructor does
 * this once, and the atlas plan and the JSON table both follow the resulting vector, so their
 * codes and order agree. Pictures are decoded only when a sprite is drawn.
 */
#include "Flags.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "Files.h"
#include "engine/base/Json.h"

namespace art {
namespace {

const engine::Rect FlagFrame{{-48, -36}, {48, 36}};

void DrawFlag(cairo_t* cairo, const std::filesystem::path& picture) {
    const Bitmap bitmap = Bitmap::LoadPng(picture);
    FitInto(cairo, bitmap.InkBounds().value_or(bitmap.rect()), FlagFrame);
    bitmap.Draw(cairo);
}

}  // namespace

Flags::Flags(const std::filesystem::path& countries, const std::filesystem::path& pictures) {
    for (const engine::Json& country : engine::Json::Load(countries)["3166-1"].Elements()) {
        auto code = country["alpha_2"].As<std::string>();
        // For "FR" this gives "fr" and so the picture fr.png. The inner cast matters because
        // tolower is undefined for negative characters.
        for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const std::filesystem::path picture = pictures / (code + ".png");
        if (!std::filesystem::exists(picture)) continue;
        countries_.push_back({country.Get("common_name", country["name"].As<std::string>()), code, picture});
    }
    if (countries_.empty()) throw engine::AssetError(pictures.string() + ": holds no flags");
}

Atlas Flags::PlanAtlas() const {
    Atlas atlas{"flags"};
    for (const Country& country : countries_) {
        // The picture's bytes count, not just its path, so a repainted flag changes what the atlas
        // depends on.
        atlas.DependOn(country.code + ReadFile(country.picture));
        // The callback copies the path, so the plan may outlive this object.
        atlas.sprites.push_back({.name = "flags/" + country.code,
                                 .where = country.picture.string(),
                                 .frame = [] { return FlagFrame; },
                                 .draw = [picture = country.picture](cairo_t* cairo) { DrawFlag(cairo, picture); }});
    }
    return atlas;
}

std::string Flags::CountryTable() const {
    nlohmann::ordered_json table;
    for (const Country& country : countries_) table.push_back({{"name", country.name}, {"code", country.code}});
    return table.dump(1) + "\n";
}

}  // namespace art
