#pragma once

#include "core/Singleton.h"
#include "data/UserShopData.h"

/// The player's maps and gold packs. Every change is saved at once, and the records stay where they are from `Init` on.
class ShopManager : public Singleton<ShopManager> {
public:
    static constexpr std::string_view Path = "ShopManagerPath";
    static constexpr int MaxAdsPerDay = 5;

    /// Reads the record, or starts a new one. Nothing is written before this has run.
    void Init();
    void Save() const;

    // Null without a record.
    UserShopItem* GetPack(ItemID id);
    UserMapItem* GetMap(ItemID mapID);

    bool HasUnlockedMap() const;
    /// Also makes it the map in use.
    void SetUnlockMap(ItemID mapID);
    /// `None` until the first map is unlocked.
    ItemID UsingMap() const { return userShopData.usingMap; }
    void SetUsingMap(ItemID mapID);
    bool IsUserSelect() const { return userShopData.isUserSelect; }
    void SetIsUserSelect(bool value);
    int AdsWatchToday() const { return userShopData.adsWatchToday; }
    void SetAdsWatchToday(int count);

    UserShopData userShopData;

private:
    bool loaded_ = false;
};
