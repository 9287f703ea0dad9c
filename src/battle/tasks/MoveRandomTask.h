#pragma once

#include "battle/tasks/WalkTask.h"

/// The defend mode's enemies zigzag down the board with this until they are near enough to approach.
class MoveRandomTask : public WalkTask {
public:
    MoveRandomTask() : WalkTask(1.5f) {}

    Routine Doing() override;

    float minX = 0;
    float maxX = 7.15f;

private:
    bool FarFromTarget() const;
    Vec3 NextStop() const;
};
