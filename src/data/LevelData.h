#pragma once

#include "data/DoiHinh.h"

/// A normal or defend level.
struct LevelData {
    int level = 0;
    DoiHinh doiHinh;  ///< The enemies.
};

/// The fighters of both sides; the row of each cell decides whose it is.
using LevelBonusDoiHinh = DoiHinh;

struct LevelBonusData {
    int level = 0;
    bool isLevelBoss = false;  ///< A note for the editor.
    LevelBonusDoiHinh levelBonusDoiHinh;
};

struct LevelChallengeData {
    int level = 0;
    DoiHinh levelChallengeDoiHinh;  ///< The enemies.
    int goldReward = 0;             ///< Not paid: the challenge screen works out its own.
    ItemID heroReward = ItemID::None;
    ItemID mapReward = ItemID::None;
};
