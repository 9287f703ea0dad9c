/*
 * Walks a fighter to one random stop further down, and gives up early once the nearest opponent is
 * close enough in height.
 */
#include "battle/tasks/MoveRandomTask.h"

#include "engine/base/Random.h"

namespace {

constexpr float NearGap = 4.5f;
constexpr Vec2 Stride{1, 1.5f};  ///< At most that far sideways, and that far down.

}  // namespace

Routine MoveRandomTask::Doing() {
    if (HoldsItsCell() || !AcquireTarget() || !FarFromTarget()) co_return;
    SetOut(Hurried);
    const Vec3 destination = NextStop();
    while (AcquireTarget() && FarFromTarget()) {
        FaceTarget();
        StepTowards(destination);
        // Tested again after the step, so that the task ends in the frame in which the gap closes.
        if (!FarFromTarget()) co_return;
        co_yield NextFrame;
        if (HasArrived(destination)) co_return;
    }
}

bool MoveRandomTask::FarFromTarget() const {
    return VerticalGapToTarget() > NearGap;
}

Vec3 MoveRandomTask::NextStop() const {
    const Vec3 here = rootTf->position();
    // From x 7, a draw of 0.8 gives 7.8, which is cut to the default maxX of 7.15.
    return {std::clamp(here.x + Random::Game().Range(-Stride.x, Stride.x), minX, maxX), here.y - Stride.y, 0};
}
