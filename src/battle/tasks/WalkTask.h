#pragma once

#include "battle/tasks/CharacterTask.h"

/// What the tasks that take a fighter somewhere have in common.
class WalkTask : public CharacterTask {
public:
    explicit WalkTask(float speed) : CharacterTask(TaskPriority::Move), moveSpeed(speed) {}

    /// With nobody left to go for, the fighter stops running.
    void Done() override;

    float moveSpeed;  ///< Units a second.

protected:
    /// The time scale of the run outside the merge mode's approach.
    static constexpr float Hurried = 1.5f;
    /// How near a destination counts as there.
    static constexpr float ArrivalRadius = 0.5f;

    /// Plays the run, and draws how exactly the destination's height must be met.
    void SetOut(float timeScale);
    /// One frame's way, stopping on the point.
    void StepTowards(Vec3 destination);
    bool HasArrived(Vec3 destination) const;
    /// The player's ranged fighters never leave their cells in the defend mode.
    bool HoldsItsCell() const;

private:
    float tolerance_ = 0;
};
