#pragma once

#include "battle/tasks/AttackCycle.h"

/// A beam that deals the damage in thirds, while the fighter holds the last pose of its move.
class V_AttackTask : public AttackCycle {
public:
    V_AttackTask() : AttackCycle({.idleTimeScale = 0.5f, .keepsVariants = true}) {}

protected:
    bool Release(const AnimData& attack) override;
    float Length(const AnimData& attack) const override { return 2 * attack.duration; }
};
