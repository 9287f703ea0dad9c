#pragma once

#include "battle/skills/SkillActor.h"

/// The car: it pulls up at the board's left edge, hoots, and runs over everyone in its row.
class SkillCAB : public SkillActor {
public:
    /// Starts it from where it stands, and reports `animDuration`.
    void SetData(int damage, float& duration);

    LastingRef<Skeleton> anim;
    float animDuration = 1;  ///< Seconds of the drive across.

private:
    Routine Drive();
};
