#pragma once

#include "battle/fighter/MainCharacter.h"

/// The usual hit action of a projectile. It holds all that it needs, so it still lands when the attacker has gone, and
/// it is small enough for a `std::function` to keep without allocating.
struct Blow {
    void operator()(MainCharacter& victim) const { victim.GetHit(attacker.Get(), dmg, direction); }

    Ref<MainCharacter> attacker;
    int dmg = 0;
    AnimDirection direction = AnimDirection::Xuong;
};

static_assert(std::is_trivially_copyable_v<Blow> && sizeof(Blow) <= 2 * sizeof(void*));
