/*
 * Fires a beam from the hand that fills the rest of the lengthened move: a duration of 1 with
 * animEvent at 0.4 leaves 2 - 0.4 = 1.6 seconds.
 */
#include "battle/tasks/special/V_AttackTask.h"

#include "battle/projectiles/LaserLineRender.h"
#include "battle/projectiles/Launch.h"

bool V_AttackTask::Release(const AnimData& attack) {
    if (!target) return false;
    const Vec3 hand = boneTay->position();
    EmitProjectile<LaserLineRender>(root->data->bulletID, hand)
        .Fire(*root, *boneTay, AimAt(*target, hand), dmg / LaserLineRender::HitsInAll,
              Length(attack) - attack.animEvent);
    return true;
}
