#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SvgSprite.h"

namespace art {

/// Cuts an SVG file into its sprites (see docs/assets.md), whose names start with `name`. Throws `AssetError`.
std::vector<SharedSprite> ReadSheet(const std::filesystem::path& file, const std::string& name);

}  // namespace art
