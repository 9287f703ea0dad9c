#pragma once

#include "battle/tasks/AttackCycle.h"

/// A homing rocket. On a fighter that is no ranged letter it is a plain blow.
class I_AttackTask : public AttackCycle {
public:
    I_AttackTask() : AttackCycle({.idleTimeScale = 2, .keepsVariants = true}) {}

protected:
    bool Release(const AnimData& attack) override;
};
