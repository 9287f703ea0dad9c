#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "data/CharacterSide.h"
#include "data/ItemValue.h"
#include "data/LevelData.h"

/// The level database, from `data/levels.json`. Its records stay where they are for the whole run.
class GridCreator {
public:
    static constexpr int Width = 5;
    static constexpr int Height = 9;
    static constexpr int DefendHeight = 60;
    static constexpr int Area_Y = 3;  ///< The enemy's first row.

    struct PlayerQuanID {
        int level = 0;
        std::vector<ItemID> playerQuanID;
    };

    static GridCreator& Instance();
    explicit GridCreator(const Json& file);

    // Null when there is no such record.
    const LevelData* GetLevelData(int mapId) const;
    const LevelBonusData* GetLevelBonusData(int level) const;
    const LevelChallengeData* GetLevelChallengeData(int level) const;
    const LevelData* GetLevelDefendData(int level) const;

    // Null when there is no record of the kind.
    const LevelData* GetRandomLevelData() const;
    const LevelBonusData* GetRandomLevelBonusData() const;
    const LevelChallengeData* GetRandomLevelChallengeData() const;
    const LevelData* GetRandomLevelDefendData() const;

    // Kept in the preferences, which setting saves at once.
    static bool GetLevelBossComplete(int level);
    static void SetLevelBossComplete(int level);
    static bool GetUserClaimChallengeReward(int level);
    static void SetUserClaimChallengeReward(int level);
    /// The bonus level that the player has accepted and not yet fought, beside the offer's mark.
    static std::optional<int> GetLevelBonusAccepted();
    static void SetLevelBonusAccepted(std::optional<int> level);

    /// The fighter's entry in `goldMerge`, or 0.
    int GetGoldMerge(ItemID id) const;
    /// What the first-tier fighters that merge into one of this tier cost a new player.
    static int GoldOfMergeOrder(int mergeOrder);

    static constexpr CharacterSide SideOf(int2 cell) {
        return cell.y < Area_Y ? CharacterSide::Player : CharacterSide::Enemy;
    }
    static constexpr bool IsInside(int2 cell, int rows) {
        return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < rows;
    }
    static constexpr bool IsPlayerCell(int2 cell) { return IsInside(cell, Area_Y); }
    static std::vector<ItemID> FindPlayerQuanID(const LevelBonusDoiHinh& doiHinh);
    static std::vector<ItemID> FindEnemyQuanID(const LevelBonusDoiHinh& doiHinh);

    /// Derives the tables below from the records and the catalogue, and logs inconsistent records. Loading does this;
    /// call it again after editing a record. It changes no record, and keeps the worth that `goldMerge` already gives.
    void Validate();

    std::vector<LevelData> levelDatas;
    std::vector<LevelBonusData> levelBonusDatas;
    std::vector<LevelChallengeData> levelChallengeDatas;
    std::vector<LevelData> levelDefendDatas;

    // Derived. The five lists of fighters run from the weakest to the strongest.
    std::vector<ItemID> meelesMergeOrder;
    std::vector<ItemID> rangesMergeOrder;
    std::vector<ItemID> enemyGans;
    std::vector<ItemID> enemyXas;
    std::vector<ItemID> bosses;
    std::vector<LevelData> newListLevelBoss;     ///< The normal levels 4, 9, 14, ...
    std::vector<ItemValue> goldMerge;            ///< The worth of each fighter of the five lists.
    std::vector<PlayerQuanID> listPlayerQuanID;  ///< The player's fighters in each bonus level.

private:
    /// The five lists of fighters that levels may hold, in the order in which their worth is given.
    std::array<const std::vector<ItemID>*, 5> Families() const;
    void LogFaults(std::string_view kind, int level, const DoiHinh& doiHinh) const;
};
