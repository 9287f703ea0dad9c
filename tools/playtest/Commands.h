#pragma once

#include <string_view>

#include "Player.h"

namespace playtest {

/// Runs one line of a script, other than those that end the launch. Throws `Failure`.
void RunCommand(Player& player, std::string_view line);

}  // namespace playtest
