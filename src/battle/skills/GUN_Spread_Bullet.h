#pragma once

#include "battle/skills/SkillActor.h"

/// One pellet of the shell's burst. It is spent on the first enemy that it meets.
class GUN_Spread_Bullet : public SkillActor {
public:
    /// `dir` may have any length. It passes through `hitTarget`, on whom the shell burst.
    void Shoot(int damage, Vec3 dir, Ref<MainCharacter> hitTarget);

    float speed = 20;  ///< Units a second.

protected:
    void OnTouch(MainCharacter& enemy) override;

private:
    Ref<MainCharacter> hitTarget_;
};
