#pragma once

#include <deque>

#include "battle/fighter/MainCharacter.h"
#include "support/GameTest.h"

/// The game scene cleared for target practice: fighters stand where they are put, and do nothing unless started.
class RangeTest : public GameTest {
protected:
    /// A fighter, and the damage of each hit that it has taken.
    struct Dummy {
        Ref<MainCharacter> fighter;
        std::vector<int> hits;
    };

    static constexpr int Sturdy = 1'000'000;

    void SetUp() override {
        EnterGame();
        for (const Ref<MainCharacter> fighter : ILiveContent::GetAll<MainCharacter>()) fighter->Kill();
    }

    Dummy& Put(ItemID id, CharacterSide side, Vec2 feet, int hp = Sturdy) {
        MainCharacter& fighter = *MainCharacter::Emit(id);
        fighter.characterSide = side;
        fighter.node().SetPosition({feet, 0});
        fighter.Setup(id, AnimID::None);
        fighter.data->hp = hp;
        Dummy& dummy = dummies_.emplace_back(fighter);
        fighter.hpChanged.AddListener(&fighter, [&dummy, before = hp]() mutable {
            dummy.hits.push_back(std::exchange(before, dummy.fighter->data->hp) - dummy.fighter->data->hp);
        });
        Frames();
        return dummy;
    }
    Dummy& Enemy(Vec2 feet, int hp = Sturdy) { return Put(ItemID::Enemy_Gan_2, CharacterSide::Enemy, feet, hp); }
    Dummy& Friend(ItemID id, Vec2 feet) { return Put(id, CharacterSide::Player, feet); }

private:
    std::deque<Dummy> dummies_;
};
