#pragma once

#include "battle/tasks/CharacterTask.h"

/// What every attack has in common: wind up, release, recover and idle, for as long as the one target lives and is in
/// range. A kind of attack says what it releases, and may change the timing.
class AttackCycle : public CharacterTask {
public:
    Routine Doing() override;

    Ref<Node> boneTay;       ///< The hand that shoots.
    Ref<Node> boneTayXuong;  ///< The same, lowered.
    int dmg = 0;             ///< Of the variant being played.

protected:
    struct Manner {
        float attackTimeScale = 1;
        float idleTimeScale = 1;
        bool keepsVariants = false;  ///< The two moves are drawn once for each target, rather than for each blow.
    };

    static constexpr float DefenderRange = 10;  ///< Of the player's shooters in the defend mode.

    explicit AttackCycle(Manner style) : CharacterTask(TaskPriority::Attack), manner(style) {}

    virtual AnimData& ChooseAttack();
    /// The move has just started. Gives the seconds until its release.
    virtual float WindUp(const AnimData& attack) { return attack.animEvent; }
    /// False ends the task instead. The target may have fallen or gone during the wind-up.
    virtual bool Release(const AnimData& attack) = 0;
    /// Seconds from the start of the move to the idle.
    virtual float Length(const AnimData& attack) const { return attack.duration; }

    /// Takes the variant's damage; false when the fight with this target is over or out of the variant's range.
    bool Prepare(const AnimData& attack);
    /// Hits the target without a projectile.
    void Strike(const AnimData& attack);
    /// The lowered hand for the first variant, and the raised one for the others.
    const Node& MuzzleOf(const AnimData& attack) const;

    Manner manner;
};
