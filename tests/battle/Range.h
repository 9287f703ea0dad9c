#pragma once

#include <deque>

#include "battle/fighter/Arena.h"

/// The arena set for target practice: fighters stand where they are put, and do nothing unless started.
class Range : public Arena {
protected:
    /// A fighter, and the damage of each hit that it has taken.
    struct Dummy {
        Ref<MainCharacter> fighter;
        std::vector<int> hits;
    };

    static constexpr int Sturdy = 1'000'000;

    Dummy& Put(ItemID id, CharacterSide side, Vec2 feet, int hp = Sturdy) {
        MainCharacter& fighter = *Spawn(id, side, feet);
        fighter.data->hp = hp;
        Dummy& dummy = dummies_.emplace_back(fighter);
        fighter.hpChanged.AddListener(&fighter, [&dummy, before = hp]() mutable {
            dummy.hits.push_back(std::exchange(before, dummy.fighter->data->hp) - dummy.fighter->data->hp);
        });
        Frames();
        return dummy;
    }
    Dummy& Foe(Vec2 feet, int hp = Sturdy) { return Put(ItemID::Enemy_Gan_2, Enemy, feet, hp); }
    Dummy& Friend(ItemID id, Vec2 feet) { return Put(id, Player, feet); }

private:
    std::deque<Dummy> dummies_;
};
