#pragma once

#include "battle/tasks/AttackCycle.h"

class FxItem;

/// The ordinary attack: a blow, or one straight shot. In the defend mode there is no idle between two of them.
class CharacterAttackTask : public AttackCycle {
public:
    CharacterAttackTask() : AttackCycle({}) {}

    void Setup(MainCharacter& fighter) override;
    Routine Doing() override;

    Ref<Node> boneTu;  ///< Where a charge gathers; without one, at `boneTay`.

protected:
    float WindUp(const AnimData& attack) override;
    bool Release(const AnimData& attack) override;

private:
    Routine Defend();
    /// Straight at the target; `lean` turns the shot as the defend mode leans its fighters.
    void Shoot(const Node& muzzle, engine::Quat lean = {1, 0, 0, 0});

    Ref<FxItem> charge_;
};
