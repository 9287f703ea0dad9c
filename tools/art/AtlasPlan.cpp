/*
 * Turns the settings, the SVG sheets and the rigs into atlas recipes. Sprites are bound into
 * closures that draw later, while the text that describes them goes into the fingerprint at once.
 * A sheet joins the atlas named by the first part of its path; portraits are composed from rigs
 * and skins into an atlas of their own.
 */
#include "AtlasPlan.h"

#include <algorithm>

#include <fmt/core.h>

#include "Figure.h"
#include "Files.h"
#include "Geometry.h"
#include "engine/base/Json.h"

namespace art {
namespace {

using engine::Json;
using engine::Rect;
using engine::Vec2;

/// Design pixels between a portrait and its frame.
constexpr float PortraitMargin = 2;

float Positive(const Json& json) {
    if (json.As<float>() <= 0) json.Fail("must be above zero");
    return json.As<float>();
}

/// Everything that decides how a sprite looks and where it lies.
std::string Describe(const SvgSprite& sprite) {
    return sprite.source().name + sprite.source().svg;  // The text keeps the data- attributes.
}

// The closures capture the SharedSprite by value, so they do not depend on the `sheet` vector
// after this returns.
void AddSheet(Atlas& atlas, const std::vector<SharedSprite>& sheet) {
    for (const SharedSprite& sprite : sheet) {
        const SvgSprite::Source& source = sprite->source();
        atlas.DependOn(Describe(*sprite));
        atlas.sprites.push_back({source.name, source.where, source.slice, [sprite] { return sprite->Frame(); },
                                 [sprite](cairo_t* cairo) { sprite->Draw(cairo); }});
    }
}

void AddPortrait(Atlas& atlas, const std::string& name, const Figure& figure, float size) {
    atlas.DependOn(fmt::format("{} {}", name, size));
    for (const Figure::Layer& layer : figure.layers()) {
        // The names follow the order of the fields in cairo_matrix_t, where yx comes before xy.
        const auto [xx, yx, xy, yy, x0, y0] = layer.placement;
        atlas.DependOn(fmt::format("{} {} {} {} {} {} {}", xx, yx, xy, yy, x0, y0, layer.additive));
        atlas.DependOn(Describe(*layer.sprite));
    }
    // A square around the pivot: size 64 spans -32 to 32, and the margin of 2 leaves -30 to 30 for
    // the figure.
    const Rect frame{Vec2(-size / 2), Vec2(size / 2)};
    // Copies the figure, since it runs long after the caller's is gone. Measuring draws the figure
    // too, so it waits until here and costs nothing for an unchanged atlas. A figure without ink
    // is fitted as if it filled the frame, which avoids a division by an empty size.
    const auto draw = [=](cairo_t* cairo) {
        FitInto(cairo, figure.Measure().value_or(frame), Grown(frame, -PortraitMargin));
        figure.Draw(cairo);
    };
    atlas.sprites.push_back({.name = name, .where = name, .frame = [frame] { return frame; }, .draw = draw});
}

Atlas PlanPortraits(const Json& settings, const std::vector<engine::Rig>& rigs, Sources& sources, Problems& problems) {
    settings.AllowOnly({"rigs", "skins", "size"});
    // The slash keeps `units` from matching `unitsold/x`, and its length is cut off below: rig
    // `units/knight` with skin `red` becomes `portraits/knight/red`.
    const std::string folder = settings["rigs"].As<std::string>() + "/";
    const float size = Positive(settings["size"]);
    Atlas atlas{"portraits"};
    for (const engine::Rig& rig : rigs) {
        if (!rig.name.starts_with(folder)) continue;
        for (const Json& entry : settings["skins"].Elements()) {
            const auto skin = entry.As<std::string>();
            problems.Try([&] {
                const Figure figure(sources, rig, engine::RigPose(rig), sources.SkinOf(rig, skin),
                                    Figure::Slots::Portrait);
                AddPortrait(atlas, fmt::format("portraits/{}/{}", rig.name.substr(folder.size()), skin), figure, size);
            });
        }
    }
    return atlas;
}

}  // namespace

std::vector<Atlas> PlanAtlases(Sources& sources, Problems& problems) {
    const Json settings = Json::Load(sources.artFolder() / "atlases.json");
    settings.AllowOnly({"atlases", "portraits"});

    std::vector<Atlas> atlases;
    for (const auto& [name, json] : settings["atlases"].Members()) {
        json.AllowOnly({"scale", "standalone"});
        if (name == "portraits") json.Fail("is the name of an atlas that the build makes");
        atlases.push_back({name, Positive(json["scale"]), json.Get("standalone", false)});
    }
    for (const std::string& sheet : ListNames(sources.artFolder(), ".svg")) {
        problems.Try([&] {
            // Sheet `units/knight` belongs to atlas `units`. Without a slash, find returns npos
            // and the whole name counts.
            const auto atlas = std::ranges::find(atlases, sheet.substr(0, sheet.find('/')), &Atlas::name);
            // Relies on Fail not returning, as the next line dereferences the iterator.
            if (atlas == atlases.end()) settings["atlases"].Fail(fmt::format("has none for {}.svg", sheet));
            AddSheet(*atlas, sources.SpritesOf(sheet));
        });
    }

    std::vector<engine::Rig> rigs;
    for (const std::string& name : ListNames(sources.rigFolder(), ".json")) {
        if (!name.starts_with("plans/")) problems.Try([&] { rigs.push_back(sources.LoadRig(name)); });
    }
    if (const std::optional<Json> portraits = settings.Find("portraits")) {
        atlases.push_back(PlanPortraits(*portraits, rigs, sources, problems));
    }
    // Drops atlases that no sheet went into, and those whose sheets or portraits all failed.
    std::erase_if(atlases, [](const Atlas& atlas) { return atlas.sprites.empty(); });
    return atlases;
}

}  // namespace art
