/*
 * Shows the ice on a stunned fighter for a set time, or until the kill event names that fighter.
 */
#include "battle/skills/Skill_ICE.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/skills/Staging.h"
#include "core/GameEvent.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"

namespace {

constexpr float ShatterSeconds = 0.8f;

}  // namespace

void Skill_ICE::SetData(MainCharacter& root, float duration) {
    root_ = root;
    GameEvent::OnKillICE.AddListener(this, &Skill_ICE::OnKillIce);
    // Reads the node's y, which is why the block must be in place before.
    SortAmongFighters(node());
    anim->SetAnimation("Freeze_Start", false);
    // For a duration of 3 the delay is 2.2 seconds, which leaves 0.8 for the shattering.
    anim->AddAnimation("Freeze_End", false, duration - ShatterSeconds);
    Tween::Delay(*this, duration).OnComplete([this] { Kill(); });
}

void Skill_ICE::OnKillIce(MainCharacter* fighter) {
    if (fighter == root_.Get()) Kill();
}

void Skill_ICE::OnDeactivate() {
    Item::OnDeactivate();
    Log::Info("Kill ICE");
}
