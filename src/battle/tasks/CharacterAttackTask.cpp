/*
 * Gives fighters their basic attack through AttackCycle's steps, or through a loop of its own in
 * the defend mode. In the ordinary loop WindUp spawns a charge, and Release clears it and then
 * shoots or strikes. Defend uses neither of the two, but shares Prepare, Shoot and Strike.
 */
#include "battle/tasks/CharacterAttackTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Launch.h"
#include "battle/scene/BattleManager.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/BaseScene.h"
#include "core/util/Waits.h"
#include "data/ItemType.h"

namespace {

constexpr float RangedTimeScale = 0.5f;
constexpr float RaiderRange = 1;  ///< Of ranged enemies in the defend mode.

bool Shoots(ItemID id) {
    // Comes before the IsBoss test, which would make a shooter of any boss; CharacterMoveTask
    // walks this one up to its target.
    if (id == ItemID::Boss_meo_1) return false;
    return ItemType::IsRange(id) || ItemType::IsBoss(id) || ItemType::IsAlphabetRange(id) ||
           ItemType::IsMontserRange(id);
}

}  // namespace

void CharacterAttackTask::Setup(MainCharacter& fighter) {
    AttackCycle::Setup(fighter);
    manner.attackTimeScale = ItemType::IsRange(fighter.id) ? RangedTimeScale : 1;
}

Routine CharacterAttackTask::Doing() {
    return BaseScene::CurrentMode == GameMode::DefendMode ? Defend() : AttackCycle::Doing();
}

float CharacterAttackTask::WindUp(const AnimData& attack) {
    charge_ = FxItem::Spawn(root->data->tu_skill_fx, (boneTu ? boneTu : boneTay)->position());
    return attack.animEvent;
}

bool CharacterAttackTask::Release(const AnimData& attack) {
    // Cleared before CheckStop, so the charge also goes when the target was lost during the
    // wind-up.
    Pellix::Velmora::Kill(charge_);
    if (CheckStop()) return false;
    if (Shoots(root->id)) {
        Shoot(MuzzleOf(attack));
        AudioAssistant::PlaySound("Shoot");
    } else {
        Strike(attack);
    }
    return true;
}

Routine CharacterAttackTask::Defend() {
    if (!AcquireTarget()) co_return;
    FaceTarget();
    const bool ranged = ItemType::IsRange(root->id);
    const AnimData* first = &FirstAttack();
    AnimData* attack = &DefendAttack();
    // Must be set before Prepare, which holds the distance against it: a player's shooter reaches
    // 10, a ranged enemy only 1.
    if (ranged) attack->attackRange = root->IsPlayer() ? DefenderRange : RaiderRange;

    while (Prepare(*attack)) {
        // Given an id, PlayAnim returns the move that it plays, and the timings below must come
        // from that one.
        attack = ranged ? &anim->PlayAnim(AnimID::Attack, false, RangedTimeScale) : &anim->PlayAnim(*attack, false);
        co_yield GameTimeWait(attack->animEvent);
        if (CheckStop()) co_return;

        if (ranged && root->IsPlayer()) {
            // FirstAttack's move fires from boneTay and the others from boneTayXuong; MuzzleOf
            // pairs hands and variants differently and cannot stand in here.
            Shoot(attack == first ? *boneTay : *boneTayXuong, BattleManager::Tilt());
        } else {
            // Ranged enemies come here too, and hit without a projectile.
            Strike(*attack);
        }
        co_yield GameTimeWait(attack->duration - attack->animEvent);
    }
}

void CharacterAttackTask::Shoot(const Node& muzzle, engine::Quat lean) {
    Bullet& shot = EmitProjectile<Bullet>(root->data->bulletID, muzzle.position());
    shot.Lean(lean);
    // The blow carries `dmg`, so Prepare must have run before.
    shot.Fire(*root, AimAt(*target, muzzle.position()), Blow{root, dmg}, {}, target);
}
