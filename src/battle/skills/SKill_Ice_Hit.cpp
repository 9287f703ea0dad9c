/*
 * Plays the blast's animation on spawning and, once SetData is called, hits the living enemies
 * partway through and then removes itself.
 */
#include "battle/skills/SKill_Ice_Hit.h"

#include "battle/fighter/MainCharacter.h"
#include "core/util/Waits.h"
#include "engine/anim/Skeleton.h"

namespace {

constexpr float SecondsToTheStrike = 0.6f;

}  // namespace

void SKill_Ice_Hit::OnSpawn() {
    Item::OnSpawn();
    anim->SetAnimation("Hit_skill", false);
}

Routine SKill_Ice_Hit::Strike(int dmg) {
    co_yield WaitCache::Get(SecondsToTheStrike);
    for (MainCharacter* enemy : MainCharacter::Living(CharacterSide::Enemy)) {
        enemy->GetHitBySkill(dmg, AnimDirection::Len);
    }
    // A duration of 1 leaves 0.4 seconds here.
    co_yield WaitCache::Get(duration - SecondsToTheStrike);
    Kill();
}
