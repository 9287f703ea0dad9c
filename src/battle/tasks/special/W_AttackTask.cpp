/*
 * Fires one W_Bullet from the attack's muzzle along the line to the target, with half of dmg, so
 * 10 becomes 5. Once CheckStop holds, nothing is fired.
 */
#include "battle/tasks/special/W_AttackTask.h"

#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Launch.h"
#include "battle/projectiles/W_Bullet.h"
#include "content/AudioAssistant.h"

bool W_AttackTask::Release(const AnimData& attack) {
    if (CheckStop()) return false;
    const Vec3 muzzle = MuzzleOf(attack).position();
    EmitProjectile<W_Bullet>(root->data->bulletID, muzzle).Fire(*root, AimAt(*target, muzzle), Blow{root, dmg / 2});
    AudioAssistant::PlaySound("Shoot");
    return true;
}
