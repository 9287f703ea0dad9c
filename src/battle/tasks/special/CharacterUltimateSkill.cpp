/*
 * Places the bullet 15 units above the target and fires it down by the same offset: a target at y
 * 2 gives a start at y 17.
 */
#include "battle/tasks/special/CharacterUltimateSkill.h"

#include "battle/projectiles/Launch.h"
#include "battle/projectiles/SkillUltimateBullet.h"

void CharacterUltimateSkill::Shoot(Blow blow) {
    constexpr Vec3 Drop{0, -15, 0};
    EmitProjectile<SkillUltimateBullet>(root->data->ultimateBullet, target->node().position() - Drop)
        .Fire(*root, Drop, blow, {}, target);
}
