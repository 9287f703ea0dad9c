#pragma once

#include "battle/tasks/CharacterTask.h"

/// The winners' cheer. The task then removes itself, and nothing else; the cheer goes on.
class CharacterEndGameTask : public CharacterTask {
public:
    CharacterEndGameTask() : CharacterTask(TaskPriority::Win) {}

    Routine Doing() override;
    void Done() override;
};
