/*
 * Aims each bullet afresh, from where the hand is at that moment to the target, which VolleyTask
 * has checked just before.
 */
#include "battle/tasks/special/CharacterSkillTask.h"

#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Launch.h"
#include "engine/base/Random.h"

int CharacterSkillTask::CountShots() const {
    return Random::Game().Range(1, 3);
}

void CharacterSkillTask::Shoot(Blow blow) {
    const Vec3 hand = boneTay->position();
    EmitProjectile<Bullet>(root->data->bulletID, hand).Fire(*root, AimAt(*target, hand), blow);
}
