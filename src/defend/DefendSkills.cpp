#include "defend/DefendSkills.h"

#include "battle/board/Slot.h"
#include "battle/fighter/MainCharacter.h"
#include "core/util/CollectionUtil.h"

namespace {

using Fighters = std::vector<Ref<MainCharacter>>;

/// The board row of the fighter's cell: larger is farther from the player.
int RowOf(Ref<MainCharacter> fighter) {
    return fighter->slot->position().y;
}

float HeightOf(Ref<MainCharacter> fighter) {
    return fighter->node().position().y;
}

Fighters Between(const Fighters& enemies, float lowest, float highest) {
    Fighters inside;
    std::ranges::copy_if(enemies, std::back_inserter(inside), [&](Ref<MainCharacter> enemy) {
        const float height = HeightOf(enemy);
        return height > lowest && height < highest;
    });
    return inside;
}

/// The first of those in the lowest row.
Ref<MainCharacter> Nearest(const Fighters& fighters) {
    return CollectionUtil::GetMin(fighters, RowOf);
}

}  // namespace

float DefendSkills::CabHeight(const Fighters& enemies) const {
    const Fighters candidates = Between(enemies, CabLowest, CabHighest);
    if (candidates.empty()) return CabFallbackHeight;
    // Each fighter that shares its row is collected once for every other in that row.
    Fighters partners;
    for (const Ref<MainCharacter> enemy : candidates) {
        std::ranges::copy_if(candidates, std::back_inserter(partners),
                             [&](Ref<MainCharacter> other) { return other != enemy && RowOf(other) == RowOf(enemy); });
    }
    const Ref<MainCharacter> target = partners.empty() ? CollectionUtil::GetRandom(candidates) : Nearest(partners);
    return HeightOf(target) - CabBelowFeet;
}

const MainCharacter& DefendSkills::GunTarget(const Fighters& enemies) const {
    // Each fighter is collected once for every other that stands in a row behind it.
    Fighters covering;
    for (const Ref<MainCharacter> enemy : enemies) {
        for (const Ref<MainCharacter> other : enemies) {
            if (RowOf(other) > RowOf(enemy)) covering.push_back(enemy);
        }
    }
    return *(covering.empty() ? CollectionUtil::GetRandom(enemies) : Nearest(covering));
}

Vec3 DefendSkills::GunnerStart(const MainCharacter& target) const {
    return {target.node().position().x, GunnerHeight, 0};
}

SkillCaster::Fighters DefendSkills::IceTargets(Fighters enemies) const {
    return Between(enemies, IceLowest, IceHighest);
}
