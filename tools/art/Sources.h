#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SvgSprite.h"
#include "engine/formats/Rig.h"

namespace art {

/// The sheets and rigs of a source folder such as `assets/`. A sheet is read when first needed. For one thread only.
class Sources {
public:
    explicit Sources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path artFolder() const { return folder_ / "art"; }
    std::filesystem::path rigFolder() const { return folder_ / "rigs"; }

    /// For a name such as "ui/icons".
    const std::vector<SharedSprite>& SpritesOf(const std::string& sheet);
    /// Null when there is no such sprite.
    SharedSprite FindSprite(std::string_view name);
    engine::Rig LoadRig(std::string_view name);
    /// The index of a skin that the rig must have.
    int SkinOf(const engine::Rig& rig, std::string_view skin) const;
    /// Throws an `AssetError` that names the rig's file.
    [[noreturn]] void Fail(const engine::Rig& rig, std::string_view problem) const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::vector<SharedSprite>> sheets_;
};

}  // namespace art
