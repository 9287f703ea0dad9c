#pragma once

#include <vector>

#include "battle/board/LevelPrefab.h"
#include "content/Template.h"
#include "defend/DefendModeLevelPrefab.h"

/// The commands with which a designer edits the level database, `GridCreator::Instance()`: open a level's board, put
/// fighters on it, save it into the level's record, step to the previous or next level, and clear it. The game never
/// runs them. Each kind of level has a board of its own class in the running scene and a number of its own; a command
/// that needs the board logs its message and does nothing when the scene has none. The commands change the records in
/// memory only: `LevelFile` writes them.
class GridEditor {
public:
    /// Columns of the palettes.
    static constexpr int col = 6;
    static constexpr int BonusStep = 7;  ///< Bonus levels come every seventh level.

    /// Templates by column and then row; a row that runs short ends in nulls.
    using Palette = std::vector<std::vector<const Template*>>;

    /// Builds the palettes from the running content registry, and starts each kind of level at its first record.
    void Init();

    /// Destroys the boards of every kind, so that one of another kind can be opened.
    static void CloseBoards();

    // Empty boards with every row shown, each replacing the board of its kind.
    LevelPrefab& GenerateLevelPrefab() const;
    LevelBonusPrefab& GenerateLevelBonus() const;
    LevelChallengePrefab& GenerateLevelChallenge() const;
    DefendModeLevelPrefab& GenerateLevelDefend() const;

    // Previews: a fresh board with the record of the current number or, when it has none, a random one of its kind.
    void Load() const;
    void LoadLevelBonus() const;
    void LoadLevelChallenge() const;
    void LoadLevelDefend() const;

    // The current number into the open board, which is cleared first and then holds the number's record, if any.
    void LoadLevel() const;
    void LoadBonusLevel() const;
    void LoadChallengeLevel() const;
    void LoadDefendLevel() const;

    // The open board into the record of the current number, which is appended to its list when there is none.
    void SaveLevelData() const;
    void SaveLevelBonusData() const;
    void SaveLevelChallengeData() const;
    void SaveLevelDefendData() const;

    // One number back or on, and then the load of that number. A number never goes below 0.
    void PreviousLevel();
    void NextLevel();
    void PreviousBonusLevel();
    void NextBonusLevel();
    void PreviousChallengeLevel();
    void NextChallengeLevel();
    void PreviousDefendLevel();
    void NextDefendLevel();

    // The open board without its fighters.
    void Reset() const;
    void ResetLevelBonus() const;
    void ResetChallengeBonus() const;
    void ResetDefendLevel() const;

    // The number being edited of each kind.
    int level = 0;
    int bonusLevel = 0;
    int levelChallenge = 0;
    int levelDefend = 0;

    ItemID slotPrefab = ItemID::Slot_0;  ///< The cells of normal, bonus and challenge boards.

    Palette allSlots;
    Palette allMeeles;  ///< The player's melee fighters and the enemy's.
    Palette allRanges;  ///< The player's ranged fighters and the enemy's.
    Palette allBosses;
    Palette alphabetMelee;
    Palette alphabetRange;
    Palette monsterMelee;
    Palette monsterRange;
    Palette enemyMeeles;
    Palette enemyRanges;
};
