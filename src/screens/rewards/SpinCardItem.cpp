/*
 * Fills a card with a fighter whose tier follows from the card's weight, using one random roll to
 * choose between melee and ranged.
 */
#include "screens/rewards/SpinCardItem.h"

#include <array>

#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/SpriteManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

// The position is the tier, so a weight of 5 gives index 2 in either merge order. The match is
// exact.
constexpr std::array<float, 5> RateOfTier{21, 10, 5, 2, 1};

const CharacterData& DrawFighter(float rate) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const bool highRoll = Random::Game().Range(0, 100) > 50;
    const auto found = std::ranges::find(RateOfTier, rate);
    if (found == RateOfTier.end()) return catalogue.meelesMergerOrder.front();
    const auto tier = found - RateOfTier.begin();
    // The roll counts the other way above the lowest tier: a 70 gives a ranged fighter for weight
    // 21 but a melee one for weight 10.
    const bool ranged = tier == 0 ? highRoll : !highRoll;
    return (ranged ? catalogue.rangesMergerOrder : catalogue.meelesMergerOrder)[tier];
}

}  // namespace

void SpinCardItem::SetData(ItemID cardID, float rate) {
    const CharacterData& fighter = DrawFighter(rate);
    spinCardID = cardID;
    heroID = fighter.id;
    face->sprite = tierFaces[fighter.mergeOrder];
    iconHero->sprite = SpriteManager::Instance().GetSprite(heroID, 0);
    heroName->SetText(fighter.characterName);
    dmgTxt->SetText(NumberUtils::ToKMB(fighter.baseAtk));
    hpTxt->SetText(NumberUtils::ToKMB(fighter.baseHP));
}
