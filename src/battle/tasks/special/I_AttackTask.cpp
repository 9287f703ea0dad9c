/*
 * Releases the attack as an I_Bullet that is given the target itself, or as a Strike, depending on
 * the fighter's kind. It returns false, with nothing released, once CheckStop holds.
 */
#include "battle/tasks/special/I_AttackTask.h"

#include "battle/projectiles/Blow.h"
#include "battle/projectiles/I_Bullet.h"
#include "battle/projectiles/Launch.h"
#include "content/AudioAssistant.h"
#include "data/ItemType.h"

bool I_AttackTask::Release(const AnimData& attack) {
    if (CheckStop()) return false;
    if (ItemType::IsAlphabetRange(root->id)) {
        EmitProjectile<I_Bullet>(root->data->bulletID, boneTay->position()).Fire(*root, *target, Blow{root, dmg});
        AudioAssistant::PlaySound("Shoot");
    } else {
        Strike(attack);
    }
    return true;
}
