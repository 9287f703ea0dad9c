#pragma once

#include "battle/tasks/CharacterTask.h"

/// A blink: the fighter is suddenly further up or down the board.
class CharacterTocBienTask : public CharacterTask {
public:
    CharacterTocBienTask() : CharacterTask(TaskPriority::TocBien) {}

    Routine Doing() override;

    float y = 1;  ///< It goes a little further than this, in units.
};
