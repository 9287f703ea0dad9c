#pragma once

#include <array>

#include "battle/fighter/Direction.h"
#include "battle/fighter/FloatingText.h"

/// The number that a hit knocks off a fighter.
class DmgItem : public FloatingText {
public:
    /// It drifts a little away from the side that the hit came from.
    void Show(MainCharacter& fighter, int dmg, Direction hitDirection, bool isCrit = false, bool dodge = false);

    std::array<Color, 3> colors;  ///< On the player's fighter; on an enemy; and for a dodge or a critical hit.
};
