#pragma once

#include <string>
#include <vector>

namespace sound {

using Arguments = std::vector<std::string>;

/// Runs `command[0]` from the search path, without a shell, and returns what it printed. Throws when it fails.
std::string Run(Arguments command);
/// Also throws when the program prints anything: sox and abc2midi report clipping or a short bar only as a warning.
void RunSilently(const Arguments& command);

}  // namespace sound
