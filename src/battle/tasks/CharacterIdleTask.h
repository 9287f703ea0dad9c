#pragma once

#include "battle/tasks/CharacterTask.h"

/// Stands about for a moment, unless there is someone in range to attack.
class CharacterIdleTask : public CharacterTask {
public:
    CharacterIdleTask() : CharacterTask(TaskPriority::Idle) { loop = true; }

    Routine Doing() override;
};
