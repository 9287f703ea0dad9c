/*
 * Walks a fighter to a spot beside its target, one step a frame. Approach serves the ordinary
 * modes and Raid the defend mode. Both fix the side and the distance at the start, but work out
 * the spot again each frame, as the target may move.
 */
#include "battle/tasks/CharacterMoveTask.h"

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/BattleManager.h"
#include "core/BaseScene.h"
#include "data/ItemType.h"

namespace {

/// In the defend mode nobody approaches a target that is this far up or down.
constexpr float RaidGap = 5.5f;

bool Approaches(ItemID id) {
    return ItemType::IsMeele(id) || ItemType::IsAlphabetMelee(id) || ItemType::IsMonsterMelee(id) ||
           id == ItemID::Boss_meo_1;
}

}  // namespace

Routine CharacterMoveTask::Doing() {
    return BaseScene::CurrentMode == GameMode::DefendMode ? Raid() : Approach();
}

Routine CharacterMoveTask::Approach() {
    if (!Approaches(root->id) || !AcquireTarget()) co_return;
    const float sideOffset = SideOffset(anim->GetAnimData(AnimID::Attack));
    SetOut(1);
    while (!CheckStop()) {
        FaceTarget();
        const Vec3 destination = Beside(sideOffset);
        StepTowards(destination);
        co_yield NextFrame;
        if (HasArrived(destination)) co_return;
    }
}

Routine CharacterMoveTask::Raid() {
    if (!AcquireTarget() || VerticalGapToTarget() >= RaidGap || HoldsItsCell()) co_return;
    const float sideOffset = SideOffset(DefendAttack());
    SetOut(Hurried);
    while (AcquireTarget()) {
        FaceTarget();
        const Vec3 destination = Beside(sideOffset);
        // The player's fighters take no step here; they face the target and wait until the spot
        // beside it comes to them.
        if (!root->IsPlayer()) {
            if (VerticalGapToTarget() >= RaidGap) co_return;
            StepTowards(destination);
        }
        co_yield NextFrame;
        if (HasArrived(destination)) co_return;
    }
}

float CharacterMoveTask::SideOffset(const AnimData& attack) const {
    // Aiming short by ArrivalRadius keeps the target in range wherever within that radius the
    // fighter stops: a range of 1.5 and a radius of 0.1 give 1.4.
    const float reach = attack.attackRange - ArrivalRadius;
    return rootTf->position().x > target->node().position().x ? reach : -reach;
}

Vec3 CharacterMoveTask::Beside(float sideOffset) const {
    Vec3 place = target->node().position();
    const BattleManager& area = *BattleManager::Instance();
    // Near an edge the spot moves inwards: with a maxX of 3, a target at 2.5 and an offset of 1.4
    // give 3 instead of 3.9.
    place.x = std::clamp(place.x + sideOffset, area.minX, area.maxX);
    if (BaseScene::CurrentMode != GameMode::DefendMode) place.y = std::clamp(place.y, area.minY, area.maxY);
    return place;
}
