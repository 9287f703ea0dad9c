#pragma once

#include "battle/tasks/CharacterTask.h"

/// Does nothing but interrupt, which hands a fighter that has been put down back to its regular tasks.
class ContinueTask : public CharacterTask {
public:
    ContinueTask() : CharacterTask(TaskPriority::Continue) {}

    Routine Doing() override { co_return; }
};
