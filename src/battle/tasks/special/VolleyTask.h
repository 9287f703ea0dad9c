#pragma once

#include "battle/projectiles/Blow.h"
#include "battle/tasks/CharacterTask.h"

/// Shots at a target that someone else has chosen with `SetTarget`, at any range and with no idle between them. It ends
/// at once without a target, or without a move to play. No fighter carries one at present.
class VolleyTask : public CharacterTask {
public:
    Routine Doing() override;

    /// The move last chosen. A new one is chosen only while the fighter faces up or down.
    AnimData* move = nullptr;

protected:
    VolleyTask(TaskPriority rank, AnimID kind) : CharacterTask(rank), kind_(kind) {}

    virtual int CountShots() const = 0;
    virtual void Shoot(Blow blow) = 0;

private:
    AnimID kind_;
};
