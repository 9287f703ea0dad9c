#pragma once

#include <filesystem>
#include <string_view>

#include "Player.h"

namespace playtest {

/// Runs one line of a script, other than those that end the launch and the file lines. Throws `Failure`.
void RunCommand(Player& player, std::string_view line);

/// Whether the line changes a file of the data folder, which it does only while no game runs.
bool IsFileLine(std::string_view line);
/// Runs such a line on the data folder. Throws `Failure`.
void ChangeFile(const std::filesystem::path& dataFolder, std::string_view line);

}  // namespace playtest
