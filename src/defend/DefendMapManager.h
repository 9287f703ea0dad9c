#pragma once

#include "defend/DefendModeLevelPrefab.h"

namespace MapManager {

/// An empty defend board, which replaces any other.
DefendModeLevelPrefab& GenerateLevelDefendPrefab(ItemID slotID = ItemID::slot3D);
/// The defend level of that number, or a random one when it has no record or no enemies: its first wave and the saved
/// formation on a new board.
DefendModeLevelPrefab& SpawnLevelPrefabDefendMode(int level);

}  // namespace MapManager
