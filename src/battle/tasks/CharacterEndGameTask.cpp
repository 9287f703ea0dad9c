/*
 * Loops the victory animation and drops the task after five seconds.
 */
#include "battle/tasks/CharacterEndGameTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "core/util/Waits.h"

namespace {

constexpr float CheerSeconds = 5;

}  // namespace

Routine CharacterEndGameTask::Doing() {
    anim->PlayAnim(AnimID::Victory, true);
    co_yield GameTimeWait(CheerSeconds);
}

void CharacterEndGameTask::Done() {
    CharacterTask::Done();
    // The task's own Kill, not the fighter's, so the winner stays.
    Kill();
}
