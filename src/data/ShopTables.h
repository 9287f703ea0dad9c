#pragma once

#include <array>
#include <string_view>

#include "data/ItemID.h"

struct GoldPackInfo {
    ItemID id;
    int gold;  ///< Until `levelShowMergeGold`.
};

inline constexpr auto listShopItems = std::to_array<GoldPackInfo>({
    {ItemID::pack_gold_1, 30'000},
    {ItemID::pack_gold_2, 100'000},
});

/// From this playing level on, a pack's gold follows the worth of the player's fighters.
inline constexpr int levelShowMergeGold = 9;

struct MapInfo {
    ItemID id;
    float hpInc;        ///< A fraction of the base hit points.
    float dmgInc;       ///< A fraction of the base attack.
    int shopColumn;     ///< 0 for the maps that come with the playing level. Not a price.
    int levelToUnlock;  ///< 0 when no level unlocks it.
    std::string_view name;
    int adsToUnlock;
};

inline constexpr auto listMapItems = std::to_array<MapInfo>({
    {ItemID::mapBG_1, 0, 0, 0, 1, "City", 0},
    {ItemID::mapBG_2, 0, 0, 0, 8, "RestRoom", 0},
    {ItemID::mapBG_3, 0, 0, 0, 15, "Snow", 0},
    {ItemID::map_bg_halloween, 0, 0, 0, 22, "Graves", 0},
    {ItemID::shop_map_1, 0.05f, 0.05f, 10'000, 0, "Contractor Site", 0},
    {ItemID::shop_map_2, 0.1f, 0.1f, 20'000, 0, "Warehouse", 1},
    {ItemID::shop_map_3, 0.15f, 0.15f, 50'000, 0, "Castle", 1},
});
