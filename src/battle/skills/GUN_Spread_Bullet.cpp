/*
 * Flies one pellet straight along its given direction until it strikes an enemy.
 */
#include "battle/skills/GUN_Spread_Bullet.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/projectiles/Flight.h"
#include "content/AudioAssistant.h"

void GUN_Spread_Bullet::Shoot(int damage, Vec3 dir, Ref<MainCharacter> hitTarget) {
    dmg = damage;
    hitTarget_ = hitTarget;
    node().SetAngle(engine::AngleOf(dir));
    StartRoutine(FlyStraight(node(), engine::Normalized(dir) * speed));
}

void GUN_Spread_Bullet::OnTouch(MainCharacter& enemy) {
    // The pellet starts where the shell touched this enemy, who has already taken the full damage.
    if (&enemy == hitTarget_.Get()) return;
    Strike(enemy);
    AudioAssistant::PlaySound("GUN_Hit");
    Kill();
}
