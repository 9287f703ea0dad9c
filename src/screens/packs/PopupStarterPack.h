#pragma once

#include <vector>

#include "core/popup/Popup.h"
#include "data/ItemID.h"

/// Two offers for money: the starter pack, copies of a melee and a ranged fighter with gold, and the special pack of
/// four heroes. Each one that has been bought shows its mark in place of its button.
class PopupStarterPack : public Popup {
public:
    /// How many times the gold of the smallest gold pack the starter pack holds.
    static constexpr int GoldPacks = 4;

    void SetData(ItemID meleeID, ItemID rangeID, int soLuongMelee, int soLuongRange);
    const std::vector<ItemID>& listHeroID() const { return _listHeroID; }

    Ref<Button> btnBuyStarterPack;
    Ref<Button> btnBuySpecialPack;
    Ref<Image> iconMeleeStarterPack;
    Ref<Image> iconRangeStarterPack;
    Ref<Image> hero1Icon;
    Ref<Image> hero2Icon;
    Ref<Image> hero3Icon;
    Ref<Image> hero4Icon;
    Ref<Label> txtCountMelee;  ///< How many copies, over each fighter's icon.
    Ref<Label> txtCountRange;
    Ref<Label> txtReward;
    Ref<Node> iconGold;  ///< Where the gold flies from.
    Ref<Label> txtOriginalPrice;
    Ref<Label> txtDiscountPrice;
    Ref<Label> txtPriceSpecialPack;
    Ref<Node> imgPurchasedStarterPack;
    Ref<Node> imgPurchasedSpecialPack;

    ItemID meleeID = ItemID::Danh_Gan_3;
    ItemID rangeID = ItemID::Danh_Xa_3;
    int goldReward = 0;
    int soLuongMelee = 0;
    int soLuongRange = 0;

private:
    void RefreshPurchased();
    void OnBuyStarter();
    void OnBuySpecial();

    std::vector<ItemID> _listHeroID;
};
