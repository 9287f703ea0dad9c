#pragma once

#include "battle/tasks/CharacterTask.h"

/// Keeps a fighter all but still for a while. However it ends, the figure is back at its normal speed.
class HoldTask : public CharacterTask {
public:
    HoldTask(TaskPriority rank, float seconds) : CharacterTask(rank), stunDuration(seconds) {}

    Routine Doing() override;
    void Done() override;
    void SetData(float duration) { stunDuration = duration; }

    float stunDuration;  ///< Seconds.
};
