/*
 * Builds the defend mode's boards, either empty or filled from a level record of the database.
 */
#include "defend/DefendMapManager.h"

#include "data/GridCreator.h"

namespace MapManager {

DefendModeLevelPrefab& GenerateLevelDefendPrefab(ItemID slotID) {
    return Board::Generate<DefendModeLevelPrefab>("Level Defend Prefab", slotID, GridCreator::DefendHeight);
}

DefendModeLevelPrefab& SpawnLevelPrefabDefendMode(int level) {
    const GridCreator& levels = GridCreator::Instance();
    const LevelData* record = levels.GetLevelDefendData(level);
    if (!record || record->doiHinh.quanIDs.empty()) record = levels.GetRandomLevelDefendData();
    if (!record) Log::Fatal("the level database has no defend level");
    DefendModeLevelPrefab& board = GenerateLevelDefendPrefab();
    board.level = record->level;
    // The board keeps a pointer to the record and reads later waves from it, so the record must
    // outlive the board.
    board.SpawnEnemyData(*record);
    return board;
}

}  // namespace MapManager
