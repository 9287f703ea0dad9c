#pragma once

#include "battle/tasks/CharacterTask.h"

/// Reels from the last hit. Unlike other tasks it also yields to one of its own priority.
class CharacterHitTask : public CharacterTask {
public:
    CharacterHitTask() : CharacterTask(TaskPriority::Hit) {}

    Routine Doing() override;
    bool CanTrigger(const CharacterTask& triggerTask) const override { return priority <= triggerTask.priority; }
};
