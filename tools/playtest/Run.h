#pragma once

#include "Player.h"
#include "Script.h"

namespace playtest {

/// Plays a script to its end, each launch of the game in a process of its own, and answers whether it passed.
bool Run(const Script& script, const Player::Options& options);

}  // namespace playtest
