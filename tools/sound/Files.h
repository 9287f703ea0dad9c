#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sound {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Makes the folder if need be. Throws on failure.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sound
