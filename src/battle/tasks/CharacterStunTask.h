#pragma once

#include "battle/tasks/HoldTask.h"

/// Frozen by the ice skill.
class CharacterStunTask : public HoldTask {
public:
    CharacterStunTask() : HoldTask(TaskPriority::Stun, 3) {}

    Routine Doing() override;
};
