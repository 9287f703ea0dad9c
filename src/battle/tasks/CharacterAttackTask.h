#pragma once

#include "battle/tasks/CharacterTask.h"

/// The ordinary attack: strikes or shoots at one target for as long as that lives and is in range.
class CharacterAttackTask : public CharacterTask {
public:
    CharacterAttackTask() : CharacterTask(TaskPriority::Attack) {}

    Routine Doing() override;

    Ref<Node> boneTay;       ///< The hand that shoots.
    Ref<Node> boneTayXuong;  ///< The same, lowered.
    Ref<Node> boneTu;        ///< Where a charge gathers; without one, at `boneTay`.
    int dmg = 0;             ///< Of the variant being played.

private:
    Routine Attack();
    Routine Defend();
    /// Takes the variant's damage; false when the fight with this target is over or out of the variant's range.
    bool Prepare(const AnimData& attack);
    AnimData& Play(AnimData& attack);
    void Strike(const AnimData& attack);
    void Shoot(const Node& muzzle);
};
