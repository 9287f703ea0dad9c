/*
 * Prices the gold packs and the maps by the player's progress, and keeps the saved shop in step
 * with its tables. A pack pays a fixed table amount early on and later follows the worth of the
 * fighters on sale; a map's price builds on the small pack, so it moves along. The map setters
 * save through `ShopManager`, whose instance must exist by then.
 */
#include "data/UserShopData.h"

#include "core/BaseScene.h"
#include "data/GridCreator.h"
#include "data/Records.h"
#include "data/ShopManager.h"
#include "data/User.h"

namespace {

/// The mean worth of the two fighters that the current scene sells, as a round number.
int OfferedFighterWorth() {
    const BaseScene* scene = BaseScene::Instance();
    const BaseScene::InAppOffer offer = scene ? scene->inAppOffer() : BaseScene::InAppOffer{};
    const GridCreator& levels = GridCreator::Instance();
    return NumberUtils::Rounding((levels.GetGoldMerge(offer.meleeID) + levels.GetGoldMerge(offer.rangeID)) / 2);
}

}  // namespace

int UserShopItem::Reward() const {
    // Below this playing level the table decides, and a pack without a row gives 0.
    if (User::Instance()[ItemID::PlayingLevel] < levelShowMergeGold) {
        const GoldPackInfo* row = Records::Find(listShopItems, &GoldPackInfo::id, id);
        return row ? row->gold : 0;
    }
    if (id == ItemID::pack_gold_1) return OfferedFighterWorth();
    if (id != ItemID::pack_gold_2) return 0;
    const auto worth = static_cast<float>(OfferedFighterWorth());
    // This pack is 3.3 times the worth: 1000 becomes 3300 before rounding.
    return NumberUtils::Rounding(static_cast<int>(worth * 0.3f + worth * 3));
}

void UserMapItem::SetIsUnlock(bool value) {
    isUnlock = value;
    ShopManager& shop = *ShopManager::Instance();
    if (value) shop.SetUsingMap(mapID);
    shop.Save();
}

void UserMapItem::SetOneTimeUnlock(bool value) {
    oneTimeUnlock = value;
    ShopManager::Instance()->Save();
}

const MapInfo& UserMapItem::info() const {
    const MapInfo* row = Records::Find(listMapItems, &MapInfo::id, mapID);
    if (!row) Log::Fatal("a map record needs a row in the map table");
    return *row;
}

// A tenth of the small pack for every five per cent of bonus.
int UserMapItem::Price() const {
    if (LevelToUnlock() > 0) return 0;
    const auto smallPack = static_cast<float>(UserShopItem{ItemID::pack_gold_1}.Reward());
    // A bonus of 0.1 is 10 per cent, or two steps of five: with a small pack of 1000 the price is
    // 200.
    return static_cast<int>(DmgInc() * 100 / 5 * smallPack / 10);
}

void UserShopData::Init() {
    *this = {};
    Repair();
}

void UserShopData::Repair() {
    Records::MatchToTable(listUserShopItem, &UserShopItem::id, listShopItems, &GoldPackInfo::id);
    // The `::` picks the global table, which the member of the same name hides.
    Records::MatchToTable(listMapItems, &UserMapItem::mapID, ::listMapItems, &MapInfo::id);
    if (!Records::Find(listMapItems, &UserMapItem::mapID, usingMap)) usingMap = ItemID::None;
    adsWatchToday = Records::SaneCount(adsWatchToday);
}
