#pragma once

#include "battle/tasks/special/VolleyTask.h"

/// One or two ordinary bullets, with the `Skill` move and its damage.
class CharacterSkillTask : public VolleyTask {
public:
    CharacterSkillTask() : VolleyTask(TaskPriority::Skill, AnimID::Skill) {}

    Ref<Node> boneTay;  ///< The hand that shoots.

protected:
    int CountShots() const override;
    void Shoot(Blow blow) override;
};
