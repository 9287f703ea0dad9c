#pragma once

#include "battle/fighter/Direction.h"
#include "content/Item.h"
#include "data/CharacterData.h"

class CharacterAnim;
class MainCharacter;

namespace Tolvane {

/// A higher one interrupts a lower one. `TocBien` is a blink.
enum class TaskPriority {
    Idle = 0,
    Move = 100,
    Attack = 200,
    Skill = 300,
    Ultimate,
    TocBien,
    Hit = 400,
    HitLoop,
    HitSkill = 450,
    Wait,
    Stun,
    PickUp,
    Continue,
    Die = 500,
    PlayerAppear = 520,
    Win = 550,
};

/// One thing that a fighter does, on a node of its own below the fighter's controller.
class CharacterTask : public Item {
public:
    explicit CharacterTask(TaskPriority rank = TaskPriority::Idle) : priority(rank) {}

    virtual void SetRoot(MainCharacter& fighter);
    virtual void Setup(MainCharacter& fighter);

    /// The task is about to start. Its node's name is marked until it is done, for whoever inspects the scene.
    virtual void Run();
    /// The body, which may be dropped at any wait. It can be interrupted only when it wakes, so it should wait with
    /// `GameTimeWait`.
    virtual Routine Doing();
    /// The body has ended or been interrupted.
    virtual void Done();

    virtual bool CanTrigger(const CharacterTask& triggerTask) const { return priority < triggerTask.priority; }
    /// Draws whether the task takes its turn.
    virtual bool CheckRate() const;

    /// The nearest opponent that can be fought. There is none once the battle is over for either of the two.
    virtual MainCharacter* GetTarget() const;
    void SetTarget(Ref<MainCharacter> fighter) { target = fighter; }
    /// Whether the target has gone, or either of the two has no hit points left.
    virtual bool CheckStop() const;
    /// The enemies ahead of the fighter within that distance along x.
    virtual std::vector<Ref<MainCharacter>> GetAllTargetsInRange(float range) const;
    /// The first enemy within that distance along x, ahead or behind.
    virtual MainCharacter* GetFirstTargetInRange(float attackRange) const;

    AnimData& GetAttackAnim(CharacterData& fighter) const;
    /// Turns the fighter towards `player`, if there is one, and tells which way it faces.
    Direction enemyAttackDirection();

    static inline Ref<MainCharacter> player;

    Ref<MainCharacter> root;
    Ref<MainCharacter> target;
    Ref<Node> rootTf;
    Ref<CharacterAnim> anim;
    TaskPriority priority;
    float coolDown = 0;  ///< Seconds that the plain task takes.
    bool loop = false;   ///< Joins the end of the regular queue when it is done.
    float rate = 1;      ///< The chance that it takes its turn.
    int animAttackIndex = 0;

protected:
    /// Sets `target` to `GetTarget()`; false when there is none.
    bool AcquireTarget();

    // These need a target.
    void FaceTarget();
    float DistanceToTarget() const;
    float VerticalGapToTarget() const;

    // Variants of the attack, at time scale 1.
    AnimData& FirstAttack() const;
    /// Any but the last, unless that is the only one.
    AnimData& SpreadAttack() const;
    /// What the defend mode measures range by: a ranged enemy's last variant, which is for close quarters, and a spread
    /// pick for everyone else.
    AnimData& DefendAttack() const;
};

}  // namespace Tolvane

using Tolvane::CharacterTask;
using Tolvane::TaskPriority;
