#pragma once

#include "core/popup/Popup.h"
#include "engine/ui/GridLayout.h"
#include "screens/shared/CellList.h"
#include "screens/shared/TabBar.h"
#include "screens/shop/ShopAdsCellView.h"
#include "screens/shop/ShopItemCellView.h"
#include "screens/shop/ShopMapCellView.h"

/// In the order of the tab buttons.
enum class PopupShopTab { ShopGold, ShopMap };

/// Gold for videos and for money on one tab, and the battle maps on the other.
class PopupShop : public Popup {
public:
    static constexpr Vec2 CellSize{810, 480};

    void SetData(PopupShopTab startTab);

    PopupShopTab tab() const { return tab_; }
    /// Builds that tab's cells anew, and scrolls to the first.
    void SetTab(PopupShopTab tab);

    CellList<ShopItemCellView> shopItemCellViews;
    CellList<ShopAdsCellView> shopAdsCellViews;
    CellList<ShopMapCellView> shopMapsCellViews;

    Ref<Node> cellParent;  ///< Its anchored y is how far the list has scrolled.
    Ref<engine::GridLayout> layoutGroup;
    Ref<TabBar> tabs;

private:
    PopupShopTab tab_ = PopupShopTab::ShopGold;
};
