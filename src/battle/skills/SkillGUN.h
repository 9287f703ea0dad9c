#pragma once

#include "content/Item.h"

/// The gunner: he walks along below the board to his target's column, fires one shell up it, and walks off.
class SkillGUN : public Item {
public:
    /// Starts him from where he stands, and reports `animDuration`. `firePos` is the world point aimed at.
    void SetData(int dmg, Vec3 firePos, float& duration);

    LastingRef<Skeleton> anim;
    int boneSung = 0;        ///< The bone of `anim` at the mouth of the gun (sung).
    float animDuration = 1;  ///< Seconds of the walk off.

private:
    Routine Perform(int dmg, Vec3 firePos);
    /// Loops an animation, and gives the seconds of one pass.
    float Play(std::string_view animation);
};
