#pragma once

#include "battle/board/Board.h"
#include "data/LevelData.h"

/// The board of a normal level or a duel.
class LevelPrefab : public Board {
public:
    /// The level's enemies, then the player's formation.
    void SpawnEnemyData(const LevelData& data);
    void SpawnDoiHinhEnemy(const DoiHinh& doiHinh, int levelNumber);
    /// An opponent of about the strength of that formation, on the three far rows.
    void SpawnEnemyPvP(const DoiHinh& doiHinh);

    /// The duel opponent's fighters.
    const std::vector<ItemID>& enemyQuanIDs() const { return _enemyQuanIDs; }

private:
    std::vector<ItemID> _enemyQuanIDs;
};

class LevelChallengePrefab : public LevelPrefab {
public:
    /// The challenge's enemies, then the player's formation.
    void SpawnDoiHinhData(const LevelChallengeData& data);
};

/// A bonus level brings the fighters of both sides; the saved formation has no part in it.
class LevelBonusPrefab : public Board {
public:
    void SpawnDoiHinh(const LevelBonusData& data) { SpawnAll(data.levelBonusDoiHinh, Enlarge::AllStrongest); }
    bool ShowsFormation() const override { return false; }
};
