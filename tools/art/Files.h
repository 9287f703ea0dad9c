#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

std::string ReadFile(const std::filesystem::path& file);

/// Creates the folder if need be, and leaves a file that already holds `bytes` untouched.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

/// The sorted names, such as "ui/icons", of the files with that extension in and below a folder that may be absent.
std::vector<std::string> ListNames(const std::filesystem::path& folder, std::string_view extension);

}  // namespace art
