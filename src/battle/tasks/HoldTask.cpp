/*
 * Slows the figure and waits. The speed is reset in Done because an interrupted body never reaches
 * its own end.
 */
#include "battle/tasks/HoldTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "core/util/Waits.h"

namespace {

constexpr float HeldTimeScale = 0.1f;

}  // namespace

Routine HoldTask::Doing() {
    anim->SetTimeScale(HeldTimeScale);
    co_yield GameTimeWait(stunDuration);
}

void HoldTask::Done() {
    CharacterTask::Done();
    anim->SetTimeScale(1);
}
