#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/DoiHinh.h"
#include "data/ItemType.h"
#include "data/UserHero.h"
#include "data/UserSkill.h"

/// A fighter that fell in a defend battle, and the cell that it returns to.
using DeadHero = std::pair<ItemID, int2>;

/// The saved profile. Go through `User` to change it. A member that a file lacks keeps the value given here.
struct UserData {
    static constexpr int BaseGold = 288;  ///< The first price of a fighter.
    static constexpr int GoldInc = 128;   ///< What each purchase adds to that price.

    /// Makes this a new player's profile, still without counters.
    void Init();
    /// After reading: adds the records that an older file lacks, and mends whatever the game could not cope with.
    void Repair();

    // Null without a record.
    UserHero* GetHero(ItemID id);
    UserSkill* GetSkill(ItemID id);

    bool operator==(const UserData&) const = default;

    std::map<ItemID, int> items;
    std::vector<UserHero> heroes;
    std::vector<ItemID> heroIDs;  ///< Only stored.
    bool tutCompleted = false;    ///< Only stored.
    ItemID usingHero = ItemType::defaultHero;
    int map = 0;                     ///< Only stored.
    std::map<int, int> winCountMap;  ///< Only stored.
    DoiHinh doiHinh;
    int sessionCount = -1;
    std::vector<int> completedTutID;  ///< In order of completion, with repeats.
    int _goldBuyMeele = BaseGold;
    int _goldBuyRange = BaseGold;
    int _mapIndex = 0;  ///< Only stored.
    int _spriteBossIndex = 0;
    int thuaSlotRangeAds = 0;        ///< Only stored.
    int thuaSlotMeeleAds = 0;        ///< Only stored.
    bool isWatchAdsBuyUnit = false;  ///< Only stored.
    ItemID _usingSkill = ItemID::Skill_None;
    std::vector<UserSkill> skills;
    int nextSkill = 1;
    bool isOpenPopupCard = false;
    std::vector<ItemID> listSlotBuyStarterPack;  ///< The waiting list: fighters granted while no cell was free.
    bool isBuyStarterPack = false;
    bool isWinChallengeMode = false;  ///< The battle being set up is a challenge.
    bool isInTutMap = false;
    std::string userName = "Player";
    std::string countryCode;
    bool isOpenPvP = false;
    std::vector<DeadHero> deadHeroID;

private:
    void MatchRecordsToTables();
    void RepairNumbers();
    void RepairFighters();
};
