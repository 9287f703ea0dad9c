#pragma once

#include <vector>

#include "battle/scene/BattleScene.h"
#include "services/InAppManager.h"

/// What the packs for money bring, and how it is handed over: in whichever battle scene is current, or onto the waiting
/// list when there is none. The store grants it, in one change with the purchase, so a purchase that ends after its
/// screen or its scene has gone, or in a later run, still brings it all; the screens only show it arriving.
namespace PackGrants {

/// So much of a counter.
PackItem Counter(ItemID item, int amount);
/// `count` copies of a fighter, each on a free cell of the given kind or onto the waiting list; unlocked too, unless
/// all of them wait and `unlocksWaiting` is false.
PackItem Copies(ItemID fighter, int count, BattleScene::Place place, bool unlocksWaiting = true);
/// One of each.
PackContents Heroes(const std::vector<ItemID>& heroes, BattleScene::Place place);

/// Hands the contents over, unlocking each fighter that is locked. For the starter and special packs the scenes refresh
/// their offers.
void GrantContents(ItemID pack, const PackContents& contents);
/// What a pack brings when nothing else is known of it, as after a restore: the counters that it names alone.
PackContents DefaultContents(ItemID pack);

/// The player has paid for a pack: the spawn sound.
void Announce();
/// The four of the special pack: the two given, then two of the fourth tier.
std::vector<ItemID> SpecialPackHeroes(ItemID melee, ItemID range);

}  // namespace PackGrants
