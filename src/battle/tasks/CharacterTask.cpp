/*
 * Holds what the fighter tasks share: the links to the fighter, a plain timed body, and the
 * searches for opponents and attack variants. Setup fills root, rootTf and anim, which the
 * searches and helpers read unchecked, so it has to come before the body starts. AcquireTarget
 * then stores the result of GetTarget in target, and the facing and distance helpers rely on it.
 */
#include "battle/tasks/CharacterTask.h"

#include <glm/geometric.hpp>

#include "battle/fighter/CharacterAnim.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/CollectionUtil.h"
#include "core/util/Waits.h"
#include "data/ItemType.h"

namespace Tolvane {

void CharacterTask::SetRoot(MainCharacter& fighter) {
    root = fighter;
    rootTf = fighter.node();
}

void CharacterTask::Setup(MainCharacter& fighter) {
    SetRoot(fighter);
    anim = fighter.anim;
}

void CharacterTask::Run() {
    node().name += "+++++";
}

Routine CharacterTask::Doing() {
    // Built before the first yield, so that the frame spent there counts towards coolDown.
    const GameTimeWait wait(coolDown);
    co_yield NextFrame;
    co_yield wait;
}

void CharacterTask::Done() {
    // Removes every plus sign, including one that the node's name had before Run.
    std::erase(node().name, '+');
}

bool CharacterTask::CheckRate() const {
    // A rate of 1 or more passes and one of 0 or less fails, both without a draw; 0.3 passes when
    // the draw is at most 0.3.
    return rate >= 1 || (rate > 0 && Random::Game().Range(0.f, 1.f) <= rate);
}

MainCharacter* CharacterTask::GetTarget() const {
    if (root->InDeadState()) return nullptr;
    auto candidates = MainCharacter::Living(root->opposingSide()) | std::views::filter([](MainCharacter* fighter) {
                          return fighter->canTarget && !fighter->InDeadState();
                      });
    return CollectionUtil::GetMin(candidates, [from = node().position()](MainCharacter* fighter) {
        return glm::distance(from, fighter->node().position());
    });
}

bool CharacterTask::CheckStop() const {
    return !target || !target->IsLiving() || target->InDeadState() || !root->IsLiving();
}

std::vector<Ref<MainCharacter>> CharacterTask::GetAllTargetsInRange(float range) const {
    std::vector<Ref<MainCharacter>> found;
    for (MainCharacter* enemy : MainCharacter::Living(CharacterSide::Enemy)) {
        const float toRight = enemy->node().position().x - rootTf->position().x;
        // For a fighter at x 5 that faces left, an enemy at x 2 gives toRight -3 and ahead 3. Any
        // direction other than Right is measured as left, and an enemy at the same x is not ahead.
        const float ahead = anim->direction() == Direction::Right ? toRight : -toRight;
        if (ahead > 0 && ahead <= range) found.push_back(enemy);
    }
    return found;
}

MainCharacter* CharacterTask::GetFirstTargetInRange(float attackRange) const {
    for (MainCharacter* enemy : MainCharacter::Living(CharacterSide::Enemy)) {
        if (std::abs(enemy->node().position().x - rootTf->position().x) <= attackRange) return enemy;
    }
    return nullptr;
}

AnimData& CharacterTask::GetAttackAnim(CharacterData& fighter) const {
    // An index past the last variant throws here, because at() checks it.
    return fighter.GetAnimInfo(AnimID::Attack)->animDatas.at(animAttackIndex);
}

Direction CharacterTask::enemyAttackDirection() {
    if (player) anim->Face(player->node().position());
    return anim->direction();
}

AnimData& CharacterTask::FirstAttack() const {
    return anim->GetAnimInfo(AnimID::Attack)->animDatas.front();
}

AnimData& CharacterTask::SpreadAttack() const {
    std::vector<AnimData>& variants = anim->GetAnimInfo(AnimID::Attack)->animDatas;
    // The upper bound is left out of the draw: three variants give Range(0, 2), so index 0 or 1.
    // The list must not be empty.
    return variants[Random::Game().Range(0, static_cast<int>(variants.size()) - 1)];
}

AnimData& CharacterTask::DefendAttack() const {
    const bool closesIn = !root->IsPlayer() && ItemType::IsRange(root->id);
    return closesIn ? anim->GetAnimInfo(AnimID::Attack)->animDatas.back() : SpreadAttack();
}

bool CharacterTask::AcquireTarget() {
    target = GetTarget();
    return static_cast<bool>(target);
}

void CharacterTask::FaceTarget() {
    anim->Face(target->node().position());
}

float CharacterTask::DistanceToTarget() const {
    return glm::distance(rootTf->position(), target->node().position());
}

float CharacterTask::VerticalGapToTarget() const {
    return std::abs(rootTf->position().y - target->node().position().y);
}

}  // namespace Tolvane
