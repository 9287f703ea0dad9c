#pragma once

#include "battle/skills/SkillActor.h"

/// The gunner's shell. It rises straight up, and on the first enemy bursts into a fan that shares its damage out again.
class GUN_Bullet : public SkillActor {
public:
    /// `target` is a world point; the fan opens around the way to it.
    void Shoot(int damage, Vec3 target);

    int bulletNumbers = 5;  ///< In the fan.

protected:
    void OnTouch(MainCharacter& enemy) override;

private:
    Vec2 dir_{0};
};
