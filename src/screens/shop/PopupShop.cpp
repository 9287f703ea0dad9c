/*
 * Shows one tab at a time in a single scrolling grid, and rebuilds that grid whenever a tab button
 * reports its index.
 */
#include "screens/shop/PopupShop.h"

#include "data/ShopTables.h"

void PopupShop::SetData(PopupShopTab startTab) {
    layoutGroup->cellSize = CellSize;
    SetTab(startTab);
    // The index is cast straight to the enum, so button 1 gives ShopMap.
    tabs->onPressed.SetListener(this, [this](int index) { SetTab(static_cast<PopupShopTab>(index)); });
}

void PopupShop::SetTab(PopupShopTab tab) {
    tab_ = tab;
    tabs->Select(static_cast<int>(tab));
    // The three lists share one parent, so all are emptied whichever tab was showing.
    shopItemCellViews.Clear();
    shopAdsCellViews.Clear();
    shopMapsCellViews.Clear();

    if (tab == PopupShopTab::ShopGold) {
        shopAdsCellViews.Add(ItemID::adsShopCellView, *cellParent).SetData();
        for (const GoldPackInfo& pack : listShopItems) {
            shopItemCellViews.Add(ItemID::itemShopCellView, *cellParent).SetData(pack.id);
        }
    } else {
        for (const MapInfo& map : listMapItems) {
            shopMapsCellViews.Add(ItemID::shopMapCellView, *cellParent).SetData(map.id);
        }
    }
    cellParent->SetAnchoredPosition({0, 0});
}
