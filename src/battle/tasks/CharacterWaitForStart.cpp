/*
 * Delays a fighter's first move. The defend mode draws a short random wait; otherwise the fighter
 * idles while the opening skill runs, or the task ends at once if none is shown.
 */
#include "battle/tasks/CharacterWaitForStart.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/scene/BattleScene.h"
#include "core/util/Waits.h"
#include "data/User.h"
#include "engine/base/Random.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr float LongestStagger = 0.5f;

bool SkillOpensBattle() {
    return User::Instance().UsingSkill() != ItemID::Skill_None && AnalyticsManager::Instance()->remote().GetShowSkill();
}

/// The ice takes a second longer than the scene says, and is what is cast when no other skill is unlocked.
float SkillSeconds() {
    // Neither ICE nor Skill_None counts as another skill, so one unlocked skill besides them
    // removes the extra second.
    const bool onlyIce = std::ranges::none_of(dictSkillsInfo, [](const SkillInfo& info) {
        if (info.id == ItemID::ICE || info.id == ItemID::Skill_None) return false;
        const UserSkill* skill = User::Instance().GetSkill(info.id);
        return skill && skill->Unlocked();
    });
    return BattleScene::Current()->waitDuration + (onlyIce ? 1.f : 0.f);
}

}  // namespace

Routine CharacterWaitForStart::Doing() {
    if (BaseScene::CurrentMode == GameMode::DefendMode) {
        co_yield GameTimeWait(Random::Game().Range(0.f, LongestStagger));
    } else if (SkillOpensBattle()) {
        const GameTimeWait skill(SkillSeconds());
        // Tested only between idle plays, so the wait is rounded up to whole ones: 2.5 seconds
        // with a 1-second idle take 3.
        do {
            co_yield GameTimeWait(anim->PlayAnim(anim->GetAnimData(AnimID::Idle), false).duration);
        } while (skill.keepWaiting());
    }
}
