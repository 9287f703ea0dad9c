#pragma once

#include <vector>

#include "data/ShopTables.h"

/// One row of the gold-pack table.
struct UserShopItem {
    /// The gold that the pack gives right now.
    int Reward() const;

    bool operator==(const UserShopItem&) const = default;

    ItemID id = ItemID::None;
};

/// The player's side of one row of the map table. The setters save the shop.
struct UserMapItem {
    bool IsUnlock() const { return isUnlock; }
    /// Unlocking also makes this the map in use.
    void SetIsUnlock(bool value);
    bool OneTimeUnlock() const { return oneTimeUnlock; }
    void SetOneTimeUnlock(bool value);

    const MapInfo& info() const;
    float HpInc() const { return info().hpInc; }
    float DmgInc() const { return info().dmgInc; }
    std::string_view Name() const { return info().name; }
    int LevelToUnlock() const { return info().levelToUnlock; }
    int AdsToUnlock() const { return info().adsToUnlock; }
    /// In gold; it rises with the reward of the small pack.
    int Price() const;

    bool operator==(const UserMapItem&) const = default;

    ItemID mapID = ItemID::None;
    bool isUnlock = false;
    bool oneTimeUnlock = false;  ///< The unlock by playing level has been granted.
};

/// The saved shop. Go through `ShopManager` to change it.
struct UserShopData {
    /// Makes this a new player's record.
    void Init();
    /// After reading: leaves one record for each row of the tables, and a map in use that exists.
    void Repair();

    bool operator==(const UserShopData&) const = default;

    int adsWatchToday = 0;
    std::vector<UserShopItem> listUserShopItem;
    std::vector<UserMapItem> listMapItems;
    ItemID usingMap = ItemID::None;
    bool isUserSelect = false;  ///< The player has chosen a map themselves.
};
