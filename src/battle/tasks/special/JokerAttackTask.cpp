/*
 * Fires three bullets from the muzzle at each release, unless CheckStop holds. They share one aim,
 * taken from the hand.
 */
#include "battle/tasks/special/JokerAttackTask.h"

#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Launch.h"
#include "content/AudioAssistant.h"
#include "core/BaseScene.h"

namespace {

constexpr float FanDegrees = 20;

}  // namespace

AnimData& JokerAttackTask::ChooseAttack() {
    AnimData& attack = AttackCycle::ChooseAttack();
    // The range is written through a reference, so it stays in that variant after this call.
    if (BaseScene::CurrentMode == GameMode::DefendMode) attack.attackRange = DefenderRange;
    return attack;
}

bool JokerAttackTask::Release(const AnimData& attack) {
    if (CheckStop()) return false;
    const Vec3 aim = AimAt(*target, boneTay->position());
    for (const float turn : {0.f, FanDegrees, -FanDegrees}) {
        EmitProjectile<Bullet>(root->data->bulletID, MuzzleOf(attack).position())
            .Fire(*root, {engine::Rotated(aim, turn), aim.z}, Blow{root, dmg});
    }
    AudioAssistant::PlaySound("Shoot");
    return true;
}
