#pragma once

#include "battle/skills/SkillCaster.h"

/// The defend mode's caster, which the skill buttons use during the battle. Only enemies well inside the board are
/// aimed at: the car drives along the nearest row that holds several of them, the gunner walks up to the nearest one
/// that has others behind it, and the blast hurts and freezes those in the band just beyond the player's rows.
class DefendSkills : public SkillCaster {
public:
    /// World heights between which the car looks for a row; outside them an enemy is still entering or already past.
    static constexpr float CabLowest = 0;
    static constexpr float CabHighest = 10;
    /// Where the car drives when it finds no enemy there.
    static constexpr float CabFallbackHeight = 6.8f;
    /// How far below the enemy's feet the car drives.
    static constexpr float CabBelowFeet = 0.5f;
    /// World height at which the gunner comes in, below the player's rows.
    static constexpr float GunnerHeight = -3.75f;
    /// The band of the blast, open at both ends, in world heights.
    static constexpr float IceLowest = 5.1f;
    static constexpr float IceHighest = 8.5f;

protected:
    float CabHeight(const Fighters& enemies) const override;
    const MainCharacter& GunTarget(const Fighters& enemies) const override;
    Vec3 GunnerStart(const MainCharacter& target) const override;
    Fighters IceTargets(Fighters enemies) const override;
    Fighters FrozenAmong(Fighters targets) const override { return targets; }
};
