#pragma once

#include "battle/tasks/AttackCycle.h"

class Bullet;

/// An orb that forms above the hand during the wind-up, and then flies to where the target stood when that began.
class LAttackTask : public AttackCycle {
public:
    LAttackTask() : AttackCycle({.idleTimeScale = 2, .keepsVariants = true}) {}

    /// An orb that is forming flies off, so that none is left hanging in the air.
    void Done() override;

protected:
    float WindUp(const AnimData& attack) override;
    bool Release(const AnimData& attack) override;

private:
    void LetGo();

    Ref<Bullet> orb_;
    Vec3 aim_{0};
};
