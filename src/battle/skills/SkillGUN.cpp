/*
 * Walks the gunner to the target's column, fires a GUN_Bullet from the bone of his gun partway
 * through the shooting animation, and walks him off.
 */
#include "battle/skills/SkillGUN.h"

#include "battle/skills/GUN_Bullet.h"
#include "battle/skills/Staging.h"
#include "content/AudioAssistant.h"
#include "content/Content.h"
#include "core/util/Waits.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"

namespace {

constexpr std::string_view Walking = "1";
constexpr std::string_view Shooting = "2";
constexpr float SecondsToTheShot = 0.725f;

}  // namespace

void SkillGUN::SetData(int dmg, Vec3 firePos, float& duration) {
    duration = animDuration;
    StartRoutine(Perform(dmg, firePos));
}

Routine SkillGUN::Perform(int dmg, Vec3 firePos) {
    // The walk lasts one pass of its animation whatever the distance, so a farther column means a
    // faster walk.
    const float moveTime = Play(Walking);
    Tween::MoveX(node(), firePos.x, moveTime);
    co_yield WaitCache::Get(moveTime);

    const float shotTime = Play(Shooting);
    co_yield WaitCache::Get(SecondsToTheShot);
    AudioAssistant::PlaySound("GUN_Shoot");
    GUN_Bullet& shell = *ContentPoolable::Emit<GUN_Bullet>(ItemID::GUN_Bullet);
    // Must come before Shoot, which takes the middle direction of the fan from the shell's
    // position.
    shell.node().SetPosition(anim->BonePosition(boneSung));
    // The point was taken when the skill was cast, so the shell does not follow an enemy who has
    // moved since.
    shell.Shoot(dmg, firePos);
    co_yield WaitCache::Get(shotTime - SecondsToTheShot);

    Tween::MoveX(node(), ExitX, animDuration);
    Play(Walking);
    co_yield WaitCache::Get(moveTime);
    Kill();
}

float SkillGUN::Play(std::string_view animation) {
    anim->SetAnimation(animation, true);
    return anim->animation()->duration;
}
