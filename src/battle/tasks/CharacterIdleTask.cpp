#include "battle/tasks/CharacterIdleTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/Waits.h"

namespace {

constexpr float LongIdleSeconds = 3;  ///< One as long as this is played twice as fast.

}  // namespace

Routine CharacterIdleTask::Doing() {
    if (AcquireTarget() && DistanceToTarget() < DefendAttack().attackRange) co_return;
    if (root->InDeadState()) co_return;  // A winner goes on cheering.
    AnimData& idle = anim->GetAnimData(AnimID::Idle);
    anim->PlayAnim(idle, true, idle.duration >= LongIdleSeconds ? 2 : 1);
    co_yield GameTimeWait(idle.duration);
}
