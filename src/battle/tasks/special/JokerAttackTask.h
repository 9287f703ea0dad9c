/*
 * Overrides two steps of AttackCycle: choosing the attack, to adjust its range, and releasing it,
 * to fire.
 */
#pragma once

#include "battle/tasks/AttackCycle.h"

/// Three bullets in a fan.
class JokerAttackTask : public AttackCycle {
public:
    JokerAttackTask() : AttackCycle({.attackTimeScale = 0.5f}) {}

protected:
    AnimData& ChooseAttack() override;
    bool Release(const AnimData& attack) override;
};
