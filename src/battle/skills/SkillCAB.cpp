/*
 * Drives the car up to the kerb, waits, sends it across the board and removes it, while the
 * inherited OnTouch strikes the enemies on its way.
 */
#include "battle/skills/SkillCAB.h"

#include "battle/skills/Staging.h"
#include "content/AudioAssistant.h"
#include "core/util/Waits.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float KerbX = -1.2f;
constexpr float PullUpSeconds = 0.5f;

}  // namespace

void SkillCAB::SetData(int damage, float& duration) {
    dmg = damage;
    duration = animDuration;
    StartRoutine(Drive());
}

Routine SkillCAB::Drive() {
    // Only x changes afterwards, so sorting once is enough; at y = 2 the order is (100 - 2) * 10 +
    // 1 = 981.
    SortAmongFighters(node());
    anim->SetAnimation("animation", true);
    Tween::MoveX(node(), KerbX, PullUpSeconds);
    AudioAssistant::PlaySound("CAB_Beep");
    co_yield WaitCache::WAIT_ONE;

    Tween::MoveX(node(), ExitX, animDuration);
    AudioAssistant::PlaySound("CAB_Run");
    co_yield WaitCache::Get(animDuration);
    Kill();
}
