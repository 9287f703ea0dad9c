#pragma once

#include "battle/board/LevelPrefab.h"

/// Turns a level number into a board with its fighters. A number without a record plays a random one of its kind.
namespace MapManager {

LevelPrefab& Spawn(int level);
LevelBonusPrefab& SpawnLevelBonus(int level);
LevelChallengePrefab& SpawnLevelChallenge(int level);
/// The saved formation against an opponent made after it.
LevelPrefab& SpawnDoiHinhPvP();

// Empty boards
LevelPrefab& GenerateLevelPrefab(ItemID slotID = ItemID::Slot_0);
LevelBonusPrefab& GenerateLevelBonusPrefab(ItemID slotID = ItemID::Slot_0);
LevelChallengePrefab& GenerateLevelChallengePrefab(ItemID slotID = ItemID::Slot_0);

}  // namespace MapManager
