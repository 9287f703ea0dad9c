/*
 * Strikes a touched opponent at once and then at intervals, until a timer kills the beam.
 */
#include "battle/projectiles/LaserBullet.h"

#include "battle/projectiles/Blow.h"
#include "core/util/Waits.h"
#include "engine/anim/Tween.h"

void LaserBullet::Fire(MainCharacter& owner, Vec3 dir, int dmg, float seconds) {
    Arm(owner, Blow{owner, dmg});
    PointAlong(dir);
    // A beam of 3 seconds waits 0.9 seconds between strikes.
    hitCoolDown_ = seconds / 3 - 0.1f;
    Tween::Delay(*this, seconds).OnComplete([this] { Kill(); });
}

Routine LaserBullet::Burn(Ref<MainCharacter> victim) {
    while (victim) {
        Hit(*victim);
        co_yield WaitCache::Get(hitCoolDown_);
    }
}
