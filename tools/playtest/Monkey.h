#pragma once

#include "Player.h"

namespace playtest {

/// Taps, drags, changes focus and changes the providers' answers at random for that long. Throws `Failure` for a broken
/// invariant, or when no control has been usable for a minute.
void Monkey(Player& player, double seconds);

}  // namespace playtest
