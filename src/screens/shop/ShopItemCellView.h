#pragma once

#include "content/Item.h"

/// A pack of gold from the store.
class ShopItemCellView : public Item {
public:
    void SetData(ItemID pack);

    Ref<Label> txtReward;
    Ref<Label> txtDiscountPrice;
    Ref<Image> goldImage;
    Ref<Button> btnBuy;

    ItemID packID = ItemID::None;
    int reward = 0;

private:
    void OnBuy();
};
