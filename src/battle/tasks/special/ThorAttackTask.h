#pragma once

#include "battle/tasks/AttackCycle.h"

class FxItem;

/// A long charge on the weapon, then a thunderbolt on the target and those around it.
class ThorAttackTask : public AttackCycle {
public:
    ThorAttackTask() : AttackCycle({.keepsVariants = true}) {}

    Ref<Node> boneVk;  ///< The weapon (vu khi).

protected:
    float WindUp(const AnimData& attack) override;
    bool Release(const AnimData& attack) override;

private:
    Ref<FxItem> charge_;
};
