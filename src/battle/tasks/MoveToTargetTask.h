#pragma once

#include "battle/tasks/WalkTask.h"

/// One of the player's fighters sallies out to a target near its cell, and falls back when that draws away.
class MoveToTargetTask : public WalkTask {
public:
    MoveToTargetTask() : WalkTask(1) {}

    Routine Doing() override;

    float distanceLimited = 3.5f;  ///< How far up or down it goes from its cell.
};
