#pragma once

#include "battle/board/LevelPrefab.h"
#include "data/LevelData.h"
#include "defend/DefendModeLevelPrefab.h"

/// What the level editor does with the boards of the four kinds of level, beside what the game does with them. The
/// fighters that it places are never set up: they stand idle and take part in nothing.
namespace BoardEditing {

/// Puts every fighter of the formation on its cell, in place of whatever stood there. The normal, challenge and defend
/// boards place their enemies so.
void LoadDoiHinh(Board& board, const DoiHinh& doiHinh);
/// The same with the fighters of both sides of a bonus level.
void LoadDoiHinhLevelBonus(LevelBonusPrefab& board, const LevelBonusDoiHinh& doiHinh);

/// A new fighter on that cell, in place of the one that stood there. Null, and logged, for an unknown fighter or cell.
MainCharacter* Place(Board& board, ItemID id, int2 cell);
/// Destroys the fighter on that cell at once, if there is one.
void Remove(Board& board, int2 cell);
/// Destroys every fighter on the board's cells at once.
void Clear(Board& board);

// Each writes into the record the board's `level` and the formation that stands on it: the enemy's side, but on a bonus
// board both sides.
void SaveData(const LevelPrefab& board, LevelData& data);
void SaveData(const LevelChallengePrefab& board, LevelChallengeData& data);
void SaveData(const LevelBonusPrefab& board, LevelBonusData& data);
void SaveData(const DefendModeLevelPrefab& board, LevelData& data);

/// Rewrites the formation from every cell that holds a fighter, in board order.
void SaveDoiHinhAllSide(const Board& board, LevelBonusDoiHinh& doiHinh);
/// The same for one side's cells. For the player's side it then saves the profile and raises
/// `GameEvent::OnUserBonusLevelChangedDoiHinh`.
void SaveDoiHinhOnSide(const Board& board, LevelBonusDoiHinh& doiHinh, CharacterSide side);

/// Whether no wave of the defend mode takes that row of a defend level's formation: the rows between the wave bands,
/// and row 52, the first of the last band, which designers keep free.
bool IsOutOfWaves(int row);
/// Logs "Loi doi hinh enemy level " and the number ("loi": fault) when a fighter of the defend level stands in such a
/// row.
void GetLevelError(const LevelData& data);
/// Logs an error that names the defend level when one of its wave bands is empty while a later one holds enemies: the
/// game passes over such a band, so the level does not play as drawn.
void GetEmptyWaveError(const LevelData& data);

}  // namespace BoardEditing
