/*
 * Turns the fighter by the direction of the last hit and waits out one reel.
 */
#include "battle/tasks/CharacterHitTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/Waits.h"

Routine CharacterHitTask::Doing() {
    anim->SetDirection(root->hitDirection);
    co_yield GameTimeWait(anim->PlayAnim(AnimID::Hit, false).duration);
}
