#include "battle/tasks/CharacterAttackTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/FxItem.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/projectiles/Blow.h"
#include "battle/projectiles/Bullet.h"
#include "battle/scene/BattleManager.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/BaseScene.h"
#include "core/util/Waits.h"
#include "data/ItemType.h"

namespace {

constexpr float RangedTimeScale = 0.5f;
// The ranges of ranged fighters in the defend mode.
constexpr float DefenderRange = 10;
constexpr float RaiderRange = 1;

bool Shoots(ItemID id) {
    if (id == ItemID::Boss_meo_1) return false;
    return ItemType::IsRange(id) || ItemType::IsBoss(id) || ItemType::IsAlphabetRange(id) ||
           ItemType::IsMontserRange(id);
}

}  // namespace

Routine CharacterAttackTask::Doing() {
    if (!AcquireTarget()) co_return;
    FaceTarget();
    Routine fight = BaseScene::CurrentMode == GameMode::DefendMode ? Defend() : Attack();
    co_yield std::move(fight);
}

Routine CharacterAttackTask::Attack() {
    while (true) {
        AnimData& attack = anim->GetAnimData(AnimID::Attack);
        if (!Prepare(attack)) co_return;
        const bool lowered = &attack == &FirstAttack();
        anim->UpdateLayer();
        Play(attack);

        const Ref<FxItem> charge = FxItem::Spawn(root->data->tu_skill_fx, (boneTu ? boneTu : boneTay)->position());
        co_yield GameTimeWait(attack.animEvent);
        Pellix::Velmora::Kill(charge);
        if (CheckStop()) co_return;

        if (Shoots(root->id)) {
            Shoot(lowered ? *boneTayXuong : *boneTay);
            AudioAssistant::PlaySound("Shoot");
        } else {
            Strike(attack);
        }
        co_yield GameTimeWait(attack.duration - attack.animEvent);
        co_yield GameTimeWait(anim->PlayAnim(anim->GetAnimData(AnimID::Idle), false).duration);
    }
}

Routine CharacterAttackTask::Defend() {
    const bool ranged = ItemType::IsRange(root->id);
    const AnimData* first = &FirstAttack();
    AnimData* attack = &DefendAttack();
    if (ranged) attack->attackRange = root->IsPlayer() ? DefenderRange : RaiderRange;

    while (Prepare(*attack)) {
        attack = ranged ? &anim->PlayAnim(AnimID::Attack, false, RangedTimeScale) : &Play(*attack);
        co_yield GameTimeWait(attack->animEvent);
        if (CheckStop()) co_return;

        if (ranged && root->IsPlayer()) {
            Shoot(attack == first ? *boneTay : *boneTayXuong);
        } else {
            Strike(*attack);
        }
        co_yield GameTimeWait(attack->duration - attack->animEvent);
    }
}

bool CharacterAttackTask::Prepare(const AnimData& attack) {
    if (CheckStop()) return false;
    dmg = attack.dmg;
    if (DistanceToTarget() > attack.attackRange) return false;
    FaceTarget();
    return true;
}

AnimData& CharacterAttackTask::Play(AnimData& attack) {
    return anim->PlayAnim(attack, false, ItemType::IsRange(root->id) ? RangedTimeScale : 1);
}

void CharacterAttackTask::Strike(const AnimData& attack) {
    target->GetHit(root.Get(), attack.dmg, attack.direction);
}

void CharacterAttackTask::Shoot(const Node& muzzle) {
    Bullet* bullet = ContentPoolable::Emit<Bullet>(root->data->bulletID);
    if (!bullet) return;
    bullet->node().SetRotation(BattleManager::Tilt());
    bullet->node().SetPosition(muzzle.position());
    bullet->Fire(*root, target->boneBung->position() - muzzle.position(), Blow{root, dmg}, {}, target);
}
