/*
 * Finds sprites and rigs by name in a source folder and keeps each sheet it has read in a map.
 * Loading a rig looks up sprites through the same map, so it may read sheets too.
 */
#include "Sources.h"

#include <fmt/core.h>

#include "Sheet.h"
#include "engine/base/AssetError.h"

namespace art {

const std::vector<SharedSprite>& Sources::SpritesOf(const std::string& sheet) {
    // A sheet that fails to read is not stored. Returned references stay valid, since a std::map
    // does not move its elements.
    if (!sheets_.contains(sheet)) sheets_.emplace(sheet, ReadSheet(artFolder() / (sheet + ".svg"), sheet));
    return sheets_.at(sheet);
}

SharedSprite Sources::FindSprite(std::string_view name) {
    // "ui/icons/sword" is sought in ui/icons.svg first, then as the whole sheet
    // ui/icons/sword.svg.
    for (const std::string& sheet : {std::string(name.substr(0, name.rfind('/'))), std::string(name)}) {
        if (!sheets_.contains(sheet) && !std::filesystem::exists(artFolder() / (sheet + ".svg"))) continue;
        for (const SharedSprite& sprite : SpritesOf(sheet)) {
            if (sprite->source().name == name) return sprite;
        }
    }
    return nullptr;
}

engine::Rig Sources::LoadRig(std::string_view name) {
    return engine::Rig::Load(rigFolder(), name, [this](std::string_view sprite) { return !!FindSprite(sprite); });
}

int Sources::SkinOf(const engine::Rig& rig, std::string_view skin) const {
    const std::optional<int> index = rig.FindSkin(skin);
    if (!index) Fail(rig, fmt::format("skins.{}: is missing", skin));
    return *index;
}

void Sources::Fail(const engine::Rig& rig, std::string_view problem) const {
    throw engine::AssetError(fmt::format("{}.json: {}", (rigFolder() / rig.name).string(), problem));
}

}  // namespace art
