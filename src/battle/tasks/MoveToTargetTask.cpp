/*
 * Chases a target and picks the way anew each frame, since the target may move.
 */
#include "battle/tasks/MoveToTargetTask.h"

#include "battle/board/Slot.h"
#include "battle/fighter/MainCharacter.h"

Routine MoveToTargetTask::Doing() {
    if (!AcquireTarget() || (root->IsPlayer() && VerticalGapToTarget() > distanceLimited)) co_return;
    SetOut(Hurried);
    while (target) {
        FaceTarget();
        if (!root->IsPlayer() || !root->slot) co_return;
        const Vec3 destination = target->node().position();
        const Vec3 home = root->slot->node().position();
        // With the cell at y 1 and a limit of 3.5, a target at y 4 is followed; at y 5 the fighter
        // heads home.
        StepTowards(std::abs(home.y - destination.y) <= distanceLimited ? destination : home);
        co_yield NextFrame;
        if (HasArrived(destination)) co_return;
    }
}
