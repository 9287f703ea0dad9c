#pragma once

#include "battle/tasks/CharacterTask.h"

/// A fighter's first task. In the merge mode it lets the player's skill play out, and in the defend mode it keeps
/// fighters that start together from moving in step.
class CharacterWaitForStart : public CharacterTask {
public:
    CharacterWaitForStart() : CharacterTask(TaskPriority::Wait) {}

    Routine Doing() override;
};
