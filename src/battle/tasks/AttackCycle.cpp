/*
 * Runs the attack loop whose steps the kinds of attack fill in. One target is taken at the start
 * and kept for every turn. Only a false Prepare or Release ends the loop from within.
 */
#include "battle/tasks/AttackCycle.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/Waits.h"

Routine AttackCycle::Doing() {
    if (!AcquireTarget()) co_return;
    FaceTarget();
    AnimData* attack = nullptr;
    AnimData* idle = nullptr;
    while (true) {
        if (!attack || !manner.keepsVariants) {
            attack = &ChooseAttack();
            idle = &anim->GetAnimData(AnimID::Idle);
        }
        if (!Prepare(*attack)) co_return;
        anim->UpdateLayer();
        anim->PlayAnim(*attack, false, manner.attackTimeScale);

        // Asked once and kept, because an override may do more than compute: CharacterAttackTask
        // spawns its charge there.
        const float windUp = WindUp(*attack);
        co_yield GameTimeWait(windUp);
        if (!Release(*attack)) co_return;
        // A move of 1.2 seconds with a wind-up of 0.5 waits 0.7 here.
        co_yield GameTimeWait(Length(*attack) - windUp);
        co_yield GameTimeWait(anim->PlayAnim(*idle, false, manner.idleTimeScale).duration);
    }
}

AnimData& AttackCycle::ChooseAttack() {
    return anim->GetAnimData(AnimID::Attack);
}

bool AttackCycle::Prepare(const AnimData& attack) {
    if (CheckStop()) return false;
    dmg = attack.dmg;
    if (DistanceToTarget() > attack.attackRange) return false;
    FaceTarget();
    return true;
}

void AttackCycle::Strike(const AnimData& attack) {
    target->GetHit(root.Get(), attack.dmg, attack.direction);
}

const Node& AttackCycle::MuzzleOf(const AnimData& attack) const {
    const AnimData& first = root->data->GetAnimInfo(AnimID::Attack)->animDatas.front();
    // Compared by address, so `attack` must be the entry in the fighter's data and not a copy.
    return &attack == &first ? *boneTayXuong : *boneTay;
}
