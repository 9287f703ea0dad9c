#pragma once

#include "battle/tasks/WalkTask.h"

/// The approach: runs to a place beside the target from which it can be struck.
class CharacterMoveTask : public WalkTask {
public:
    CharacterMoveTask() : WalkTask(3) {}

    Routine Doing() override;

private:
    Routine Approach();
    Routine Raid();
    /// How far to the right of the target to stand for that attack; negative when the fighter comes from the left.
    float SideOffset(const AnimData& attack) const;
    /// Kept within the walking area, which in the defend mode has only sides.
    Vec3 Beside(float sideOffset) const;
};
