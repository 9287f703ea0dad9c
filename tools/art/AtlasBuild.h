#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Problems.h"

namespace art {

/// Brings `index.json` and the pages in `folder` up to date, and returns a line about each atlas. What was drawn is
/// remembered in `folder`/.drawn. When there are problems, be they earlier ones, it throws them and writes nothing.
std::vector<std::string> BuildAtlases(const std::vector<Atlas>& atlases, const std::filesystem::path& folder,
                                      Problems& problems);

}  // namespace art
