#pragma once

#include "battle/tasks/CharacterTask.h"

/// A pause of one frame.
class CharacterReturnTask : public CharacterTask {
public:
    CharacterReturnTask() : CharacterTask(TaskPriority::TocBien) {}

    Routine Doing() override { co_yield NextFrame; }
};
