#pragma once

#include "battle/tasks/AttackCycle.h"

/// A piercing bullet that deals half the damage to everyone in its way.
class W_AttackTask : public AttackCycle {
public:
    W_AttackTask() : AttackCycle({}) {}

protected:
    bool Release(const AnimData& attack) override;
};
