/*
 * Gives each saved type a pair of overloads: `ClassName` supplies its stored name, and `Describe`
 * hands its members one by one to an archive. The archive is a template parameter, so any class
 * with a suitable `Member(name, reference)` can walk the same description. A type that holds
 * others names only its own members here; the overloads for the inner types describe what lies
 * within them.
 */
#pragma once

// The format of the save files. Players' files hold these class and member names, with these types and in this order:
// change none of them, and add members only at the end.

#include <string_view>

#include "data/CollectionData.h"
#include "data/DailyRewardPersistentData.h"
#include "data/ScheduleTask.h"
#include "data/SpinTalentManager.h"
#include "data/UserData.h"
#include "data/UserShopData.h"

// Has the form of a .NET assembly's display name. The commas, spaces and zeros are part of the
// text, so it must stay as it is, character for character.
inline constexpr std::string_view SaveLibrary = "TwinRanks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The parameter only selects the overload and its value is not read. The enumerations have a name
// but no `Describe`, as they have no members to list.
constexpr std::string_view ClassName(ItemID) {
    return "ItemID";
}

constexpr std::string_view ClassName(ScheduleID) {
    return "ScheduleID";
}

// The name is a literal and not derived from the type, so renaming the C++ type leaves the stored
// name alone.
constexpr std::string_view ClassName(const int2&) {
    return "int2";
}
// The cell comes by non-const reference so that an archive can assign to it as well as read it.
// With one description for both directions, names and order cannot drift apart.
void Describe(auto& archive, int2& cell) {
    archive.Member("x", cell.x);
    archive.Member("y", cell.y);
}

constexpr std::string_view ClassName(const DoiHinh&) {
    return "DoiHinh";
}
// Both lists are separate members, each stored under its own name, with the fighters before the
// slots.
void Describe(auto& archive, DoiHinh& formation) {
    archive.Member("quanIDs", formation.quanIDs);
    archive.Member("quanSlots", formation.quanSlots);
}

constexpr std::string_view ClassName(const UserHero&) {
    return "UserHero";
}
// The order of these calls is the order of the format, whatever the order in the struct. A new
// member goes after `enemyLevelUpCount`.
void Describe(auto& archive, UserHero& hero) {
    archive.Member("id", hero.id);
    archive.Member("unlocked", hero.unlocked);
    archive.Member("videoUnlock", hero.videoUnlock);
    archive.Member("level", hero.level);
    archive.Member("curMaxLevel", hero.curMaxLevel);
    archive.Member("upStarCount", hero.upStarCount);
    archive.Member("enemyLevelUpCount", hero.enemyLevelUpCount);
}

constexpr std::string_view ClassName(const UserSkill&) {
    return "UserSkill";
}
// Shares `id` and `unlocked` with `UserHero`, but the two lists are independent: adding a member
// to one does not call for it in the other.
void Describe(auto& archive, UserSkill& skill) {
    archive.Member("id", skill.id);
    archive.Member("unlocked", skill.unlocked);
    archive.Member("oneTimeUnlock", skill.oneTimeUnlock);
    archive.Member("skillNext", skill.skillNext);
    archive.Member("adsWatched", skill.adsWatched);
    archive.Member("currentLevel", skill.currentLevel);
    archive.Member("goldUpgrade", skill.goldUpgrade);
}

constexpr std::string_view ClassName(const UserData&) {
    return "UserData";
}
// The whole profile, in one flat list. Members that belong together are not always neighbours, as
// `deadHeroID` stands far from `heroIDs`; grouping them would change the format.
void Describe(auto& archive, UserData& profile) {
    archive.Member("items", profile.items);
    archive.Member("heroes", profile.heroes);
    archive.Member("heroIDs", profile.heroIDs);
    archive.Member("tutCompleted", profile.tutCompleted);
    archive.Member("usingHero", profile.usingHero);
    archive.Member("map", profile.map);
    archive.Member("winCountMap", profile.winCountMap);
    archive.Member("doiHinh", profile.doiHinh);
    archive.Member("sessionCount", profile.sessionCount);
    archive.Member("completedTutID", profile.completedTutID);
    // The leading underscore is part of the stored name, here and in the others that have it.
    archive.Member("_goldBuyMeele", profile._goldBuyMeele);
    archive.Member("_goldBuyRange", profile._goldBuyRange);
    archive.Member("_mapIndex", profile._mapIndex);
    archive.Member("_spriteBossIndex", profile._spriteBossIndex);
    // Ranged comes before melee here, while the two `_goldBuy` members run the other way round.
    // Don't align them.
    archive.Member("thuaSlotRangeAds", profile.thuaSlotRangeAds);
    archive.Member("thuaSlotMeeleAds", profile.thuaSlotMeeleAds);
    archive.Member("isWatchAdsBuyUnit", profile.isWatchAdsBuyUnit);
    archive.Member("_usingSkill", profile._usingSkill);
    archive.Member("skills", profile.skills);
    archive.Member("nextSkill", profile.nextSkill);
    archive.Member("isOpenPopupCard", profile.isOpenPopupCard);
    archive.Member("listSlotBuyStarterPack", profile.listSlotBuyStarterPack);
    archive.Member("isBuyStarterPack", profile.isBuyStarterPack);
    archive.Member("isWinChallengeMode", profile.isWinChallengeMode);
    archive.Member("isInTutMap", profile.isInTutMap);
    archive.Member("userName", profile.userName);
    archive.Member("countryCode", profile.countryCode);
    archive.Member("isOpenPvP", profile.isOpenPvP);
    archive.Member("deadHeroID", profile.deadHeroID);
}

constexpr std::string_view ClassName(const UserShopItem&) {
    return "UserShopItem";
}
// A pack is stored as its `id` alone, yet it remains a class of its own with one member and not a
// bare identifier.
void Describe(auto& archive, UserShopItem& pack) {
    archive.Member("id", pack.id);
}

constexpr std::string_view ClassName(const UserMapItem&) {
    return "UserMapItem";
}
void Describe(auto& archive, UserMapItem& map) {
    // The key is "mapID" here, where `UserShopItem` has "id".
    archive.Member("mapID", map.mapID);
    archive.Member("isUnlock", map.isUnlock);
    archive.Member("oneTimeUnlock", map.oneTimeUnlock);
}

constexpr std::string_view ClassName(const UserShopData&) {
    return "UserShopData";
}
void Describe(auto& archive, UserShopData& shop) {
    archive.Member("adsWatchToday", shop.adsWatchToday);
    archive.Member("listUserShopItem", shop.listUserShopItem);
    // The maps are stored inside the shop's record, and `usingMap` follows them as a separate
    // member.
    archive.Member("listMapItems", shop.listMapItems);
    archive.Member("usingMap", shop.usingMap);
    archive.Member("isUserSelect", shop.isUserSelect);
}

constexpr std::string_view ClassName(const ScheduleTask&) {
    return "ScheduleTask";
}
// The string and the member are written out separately, so a member can be renamed in C++ as long
// as its string stays.
void Describe(auto& archive, ScheduleTask& task) {
    archive.Member("id", task.id);
    archive.Member("startTime", task.startTime);
    archive.Member("started", task.started);
    archive.Member("usedPeriodCount", task.usedPeriodCount);
    archive.Member("onlineSeconds", task.onlineSeconds);
}

constexpr std::string_view ClassName(const DailyRewardPersistentData&) {
    return "DailyRewardPersistentData";
}
void Describe(auto& archive, DailyRewardPersistentData& daily) {
    // These three names begin with a capital, unlike those of the other classes; the case is part
    // of the name.
    archive.Member("OpenPopupDay", daily.OpenPopupDay);
    archive.Member("ClaimFirstReward", daily.ClaimFirstReward);
    archive.Member("Day", daily.Day);
}

constexpr std::string_view ClassName(const UserCollection&) {
    return "UserCollection";
}
void Describe(auto& archive, UserCollection& entry) {
    archive.Member("id", entry.id);
    archive.Member("isClaimed", entry.isClaimed);
}

constexpr std::string_view ClassName(const CollectionData&) {
    return "CollectionData";
}
void Describe(auto& archive, CollectionData& collection) {
    // The collection is a class around a single list, so the list is stored one level down, under
    // "userCollections".
    archive.Member("userCollections", collection.userCollections);
}

constexpr std::string_view ClassName(const UserSpinTalent&) {
    return "UserSpinTalent";
}
// A new member goes after `spinFree`.
void Describe(auto& archive, UserSpinTalent& spin) {
    archive.Member("spinCount", spin.spinCount);
    archive.Member("spinFree", spin.spinFree);
}
