#pragma once

#include <vector>

#include "core/popup/Popup.h"
#include "data/ItemID.h"

/// The special pack on a screen of its own: four heroes for money.
class PopupSpecialPack : public Popup {
public:
    void SetData(ItemID hero1, ItemID hero2);
    const std::vector<ItemID>& listHeroID() const { return _listHeroID; }

    Ref<Button> btnClaim;
    Ref<Image> hero1Icon;
    Ref<Image> hero2Icon;
    Ref<Image> hero3Icon;
    Ref<Image> hero4Icon;
    Ref<Label> txtDiscountPrice;

private:
    void OnBuy();

    std::vector<ItemID> _listHeroID;
};
