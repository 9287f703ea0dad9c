#pragma once

#include "battle/tasks/CharacterTask.h"

/// A fighter's last task: when it is done, so is the fighter.
class CharacterDieTask : public CharacterTask {
public:
    CharacterDieTask() : CharacterTask(TaskPriority::Die) {}

    Routine Doing() override;
    void Done() override;
    virtual void SetAttackDirection(AnimDirection direction) { attackDirection = direction; }

    AnimDirection attackDirection = AnimDirection::Len;
};
