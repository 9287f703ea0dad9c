/*
 * Plays a move again and again, with one shot at its animEvent each time, until the shots run out
 * or CheckStop holds. Derived tasks supply the number of shots and the shot itself.
 */
#include "battle/tasks/special/VolleyTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "core/util/Waits.h"

Routine VolleyTask::Doing() {
    if (!target) co_return;
    const Direction facing = anim->direction();
    if ((facing == Direction::Len || facing == Direction::Xuong) && anim->GetAnimInfo(kind_)) {
        move = &anim->GetAnimData(kind_, facing == Direction::Len ? AnimDirection::Len : AnimDirection::Xuong);
    }
    if (!move) co_return;

    for (int left = CountShots(); left > 0 && !CheckStop(); --left) {
        anim->PlayAnim(*move, false);
        co_yield GameTimeWait(move->animEvent);
        // The target may have gone during the wait, and the shown Shoot overrides use it
        // unchecked.
        if (!target) co_return;
        Shoot({root, move->dmg, move->direction});
        // A duration of 1 with animEvent at 0.4 leaves 0.6 seconds.
        co_yield GameTimeWait(move->duration - move->animEvent);
    }
}
