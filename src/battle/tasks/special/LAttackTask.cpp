/*
 * Creates the bullet at the wind-up and fires it at the release, or in Done if the release never
 * came. The aim is stored at the wind-up, so firing does not read the target.
 */
#include "battle/tasks/special/LAttackTask.h"

#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Launch.h"
#include "content/AudioAssistant.h"

namespace {

constexpr Vec3 AboveTheHand{0, 1, 0};

}  // namespace

float LAttackTask::WindUp(const AnimData& attack) {
    const Vec3 place = boneTay->position() + AboveTheHand;
    orb_ = EmitProjectile<Bullet>(root->data->bulletID, place);
    aim_ = AimAt(*target, place);
    return attack.animEvent;
}

bool LAttackTask::Release(const AnimData&) {
    LetGo();
    return true;
}

void LAttackTask::Done() {
    AttackCycle::Done();
    LetGo();
}

void LAttackTask::LetGo() {
    if (!orb_) return;
    // The exchange empties orb_ as it fires, so Done after a Release finds nothing to fire again.
    std::exchange(orb_, nullptr)->Fire(*root, aim_, Blow{root, dmg});
    AudioAssistant::PlaySound("Shoot");
}
