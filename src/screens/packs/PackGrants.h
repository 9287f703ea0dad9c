#pragma once

#include <vector>

#include "battle/scene/BattleScene.h"

/// What the packs for money hand over, in whichever battle scene is current, or onto the waiting list when there is
/// none. Each of these works on values alone, so a purchase that ends after its screen has gone still gets it all.
namespace PackGrants {

/// The player has paid for a pack: the scenes refresh their offers, the spawn sound plays and the pack's counter goes
/// up once more.
void Announce(ItemID pack);
/// `count` of one fighter, each on a free cell of the given kind or onto the waiting list; then unlocks it.
void GrantCopies(ItemID id, int count, BattleScene::Place place);
/// One of each, in order, unlocking each one that is locked.
void GrantHeroes(const std::vector<ItemID>& heroes, BattleScene::Place place);
/// The four of the special pack: the two given, then two of the fourth tier.
std::vector<ItemID> SpecialPackHeroes(ItemID melee, ItemID range);

}  // namespace PackGrants
