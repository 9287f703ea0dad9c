/*
 * Sends a shell straight up past its target and, on the first living enemy it touches, strikes for
 * full damage and emits a fan of pellets from the same spot.
 */
#include "battle/skills/GUN_Bullet.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/skills/GUN_Spread_Bullet.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float Overshoot = 20;
constexpr float RiseSeconds = 2;
constexpr float HalfFanDegrees = 90;

}  // namespace

void GUN_Bullet::Shoot(int damage, Vec3 target) {
    dmg = damage;
    dir_ = target - node().position();
    Tween::MoveY(node(), target.y + Overshoot, RiseSeconds);
}

void GUN_Bullet::OnTouch(MainCharacter& enemy) {
    Strike(enemy);
    AudioAssistant::PlaySound("GUN_Hit");

    // A single bullet does not burst.
    const int half = bulletNumbers / 2;
    // With 5 pellets half is 2 and the step 45 degrees, so they leave at 90, 45, 0, -45 and -90; a
    // damage of 50 gives each 10, fractions dropped.
    const float degreesApart = HalfFanDegrees / static_cast<float>(std::max(half, 1));
    for (int place = half; bulletNumbers > 1 && place > half - bulletNumbers; --place) {
        GUN_Spread_Bullet& pellet = *ContentPoolable::Emit<GUN_Spread_Bullet>(ItemID::GUN_Spread_Bullet);
        pellet.node().SetPosition(node().position());
        pellet.Shoot(dmg / bulletNumbers, {engine::Rotated(dir_, degreesApart * static_cast<float>(place)), 0}, enemy);
    }
    Kill();
}
