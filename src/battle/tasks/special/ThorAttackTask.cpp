/*
 * Hangs an effect on the weapon for the wind-up, then swaps it for a ThorBullet at the target's
 * position.
 */
#include "battle/tasks/special/ThorAttackTask.h"

#include "battle/fighter/FxItem.h"
#include "battle/projectiles/Launch.h"
#include "battle/projectiles/ThorBullet.h"

float ThorAttackTask::WindUp(const AnimData& attack) {
    charge_ = FxItem::Spawn(root->data->tu_skill_fx, boneVk->position());
    if (charge_) charge_->node().SetParent(*boneVk);
    // An animEvent of 0.4 makes a wind-up of 1.2 seconds.
    return 3 * attack.animEvent;
}

bool ThorAttackTask::Release(const AnimData& attack) {
    // Comes before the target check, so that the charge goes even with nobody to hit.
    Pellix::Velmora::Kill(charge_);
    if (!target) return false;
    EmitProjectile<ThorBullet>(ItemID::ThorBullet, target->node().position()).SetRoot(*root, attack);
    return true;
}
