/*
 * Makes a fresh board for each kind of level, fills it and then sizes its plate. The Generate
 * functions give an empty board of full height; the Spawn functions add the fighters from the
 * level database or, for a duel, from the player's formation.
 */
#include "battle/board/MapManager.h"

#include "data/GridCreator.h"
#include "data/User.h"

namespace MapManager {
namespace {

/// Only a duel needs the whole board.
constexpr int UsualRows = 6;

template <class Record>
const Record& OrRandom(const Record* record, const Record* (GridCreator::*random)() const) {
    // The random pick is made only when the asked level is missing, as with a number past the last
    // level.
    if (!record) record = (GridCreator::Instance().*random)();
    if (!record) Log::Fatal("the level database has no level of the kind that is to be played");
    return *record;
}

}  // namespace

LevelPrefab& GenerateLevelPrefab(ItemID slotID) {
    return Board::Generate<LevelPrefab>("Map Prefab", slotID, GridCreator::Height);
}

LevelBonusPrefab& GenerateLevelBonusPrefab(ItemID slotID) {
    return Board::Generate<LevelBonusPrefab>("Level Bonus Prefab", slotID, GridCreator::Height);
}

LevelChallengePrefab& GenerateLevelChallengePrefab(ItemID slotID) {
    return Board::Generate<LevelChallengePrefab>("Level Challenge Prefab", slotID, GridCreator::Height);
}

LevelPrefab& Spawn(int level) {
    LevelPrefab& board = GenerateLevelPrefab();
    board.SpawnEnemyData(OrRandom(GridCreator::Instance().GetLevelData(level), &GridCreator::GetRandomLevelData));
    // Comes after the spawning, since ShowRows adds rows for fighters that stand beyond the usual
    // six.
    board.ShowRows(UsualRows);
    return board;
}

LevelBonusPrefab& SpawnLevelBonus(int level) {
    LevelBonusPrefab& board = GenerateLevelBonusPrefab();
    board.SpawnDoiHinh(
        OrRandom(GridCreator::Instance().GetLevelBonusData(level), &GridCreator::GetRandomLevelBonusData));
    board.ShowRows(UsualRows);
    return board;
}

LevelChallengePrefab& SpawnLevelChallenge(int level) {
    LevelChallengePrefab& board = GenerateLevelChallengePrefab();
    board.SpawnDoiHinhData(
        OrRandom(GridCreator::Instance().GetLevelChallengeData(level), &GridCreator::GetRandomLevelChallengeData));
    board.ShowRows(UsualRows);
    return board;
}

LevelPrefab& SpawnDoiHinhPvP() {
    LevelPrefab& board = GenerateLevelPrefab();
    DoiHinh& formation = User::Instance().doiHinh();
    // Must come before the opponent is made: it may put dead heroes back into this same formation,
    // and the opponent's number and kinds are drawn from the result.
    board.SpawnDoiHinh(formation);
    board.SpawnEnemyPvP(formation);
    board.ShowRows(GridCreator::Height);
    return board;
}

}  // namespace MapManager
