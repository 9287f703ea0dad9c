/*
 * Loads the shop record and writes it back after changes. `Init` has to come first: until then
 * `Save` does nothing, so default values can't replace a stored record.
 */
#include "data/ShopManager.h"

#include "core/GameEvent.h"
#include "data/DataPersistent.h"
#include "data/Records.h"

void ShopManager::Init() {
    std::optional<UserShopData> saved = DataPersistent::ReadDataExist<UserShopData>(Path);
    // Set before the branches, because the `Save` for a new record depends on it.
    loaded_ = true;
    if (saved) {
        userShopData = std::move(*saved);
        userShopData.Repair();
    } else {
        userShopData.Init();
        Save();
    }
}

void ShopManager::Save() const {
    if (loaded_) DataPersistent::SaveData(Path, userShopData);
}

UserShopItem* ShopManager::GetPack(ItemID id) {
    return Records::Find(userShopData.listUserShopItem, &UserShopItem::id, id);
}

UserMapItem* ShopManager::GetMap(ItemID mapID) {
    return Records::Find(userShopData.listMapItems, &UserMapItem::mapID, mapID);
}

bool ShopManager::HasUnlockedMap() const {
    return std::ranges::any_of(userShopData.listMapItems, &UserMapItem::isUnlock);
}

void ShopManager::SetUnlockMap(ItemID mapID) {
    if (UserMapItem* map = GetMap(mapID)) map->SetIsUnlock(true);
}

void ShopManager::SetUsingMap(ItemID mapID) {
    // Stores the new map and compares the old one, so choosing the same map again neither notifies
    // nor saves. Listeners run before the save.
    if (std::exchange(userShopData.usingMap, mapID) == mapID) return;
    GameEvent::OnChangeMap.Invoke(mapID);
    Save();
}

void ShopManager::SetIsUserSelect(bool value) {
    userShopData.isUserSelect = value;
    Save();
}

void ShopManager::SetAdsWatchToday(int count) {
    userShopData.adsWatchToday = count;
    Save();
}
