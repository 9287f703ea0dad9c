#pragma once

#include "battle/tasks/special/VolleyTask.h"

/// Drops the fighter's `ultimateBullet` on the target, with the `Ultimate` move, until one of the two falls.
class CharacterUltimateSkill : public VolleyTask {
public:
    CharacterUltimateSkill() : VolleyTask(TaskPriority::Ultimate, AnimID::Ultimate) {}

protected:
    int CountShots() const override { return std::numeric_limits<int>::max(); }
    void Shoot(Blow blow) override;
};
