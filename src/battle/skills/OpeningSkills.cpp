/*
 * Casts the unlocked skills at the start of a battle and chooses whom they go for.
 * PLaySkillOnStart runs the inherited casts, which call back the overrides below. Car, gunner and
 * ball set off at once, while the ice waits in a routine of its own.
 */
#include "battle/skills/OpeningSkills.h"

#include "battle/board/Slot.h"
#include "battle/fighter/MainCharacter.h"
#include "battle/scene/GameManager.h"
#include "core/util/CollectionUtil.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr float SecondsToTheBlast = 1;
constexpr Vec3 GunnerEntrance{-3, -4.5f, 0};

/// Of the enemies whose cell has the same `line` coordinate as another's, the first with the smallest `along`; when
/// each is alone in its line, any.
const MainCharacter& FirstInASharedLine(const std::vector<Ref<MainCharacter>>& enemies, int int2::*line,
                                        int int2::*along) {
    // Cells (4,2), (1,2) and (0,3) compared by y leave the first two, and the smallest x picks
    // (1,2). A line of three enters each fighter twice, which does not change the minimum.
    std::vector<Ref<MainCharacter>> mates;
    for (const Ref<MainCharacter> enemy : enemies) {
        std::ranges::copy_if(enemies, std::back_inserter(mates), [&](Ref<MainCharacter> other) {
            return other != enemy && other->slot->position().*line == enemy->slot->position().*line;
        });
    }
    if (mates.empty()) return *CollectionUtil::GetRandom(enemies);
    return *CollectionUtil::GetMin(mates, [along](Ref<MainCharacter> mate) { return mate->slot->position().*along; });
}

}  // namespace

void OpeningSkills::PLaySkillOnStart() {
    if (GameManager::isPlayingPvP || MainCharacter::Living(CharacterSide::Enemy).empty() ||
        !AnalyticsManager::Instance()->remote().GetShowSkill()) {
        return;
    }
    // Each of these casts overwrites the scene's waitDuration, so the last one made sets it.
    if (IsUnlocked(ItemID::CAB)) PlaySkillCAB();
    if (IsUnlocked(ItemID::GUN)) PlaySkillGUN();
    StartRoutine(WaitForStart(SecondsToTheBlast));
    if (IsUnlocked(ItemID::BALL)) PlaySkillBALL();
}

float OpeningSkills::CabHeight(const Fighters& enemies) const {
    return FirstInASharedLine(enemies, &int2::y, &int2::x).node().position().y;
}

const MainCharacter& OpeningSkills::GunTarget(const Fighters& enemies) const {
    return FirstInASharedLine(enemies, &int2::x, &int2::y);
}

Vec3 OpeningSkills::GunnerStart(const MainCharacter&) const {
    return GunnerEntrance;
}

SkillCaster::Fighters OpeningSkills::FrozenAmong(Fighters targets) const {
    // Rounds down: of 7 targets 3 are drawn, and a lone one is not frozen.
    return CollectionUtil::GetRandom(targets, static_cast<int>(targets.size() / 2));
}
