#pragma once

#include "battle/skills/SkillCaster.h"

/// The merge mode's caster: every unlocked skill is cast once, as the battle starts. The car goes for a row and the
/// gunner for a column that holds several enemies; the blast hurts them all and freezes half.
class OpeningSkills : public SkillCaster {
public:
    /// Nothing is cast in a duel, without a living enemy, or while the remote flag is off.
    void PLaySkillOnStart();

protected:
    float CabHeight(const Fighters& enemies) const override;
    const MainCharacter& GunTarget(const Fighters& enemies) const override;
    Vec3 GunnerStart(const MainCharacter& target) const override;
    Fighters IceTargets(Fighters enemies) const override { return enemies; }
    Fighters FrozenAmong(Fighters targets) const override;
};
