#pragma once

#include "content/Item.h"

/// A battle map: its bonuses, and the way to unlock it or the button that selects it.
class ShopMapCellView : public Item {
public:
    void SetData(ItemID map);
    /// Shows whether the map is locked, free to select or in use.
    void RefreshUsing();

    Ref<Image> mapBg;
    Ref<Node> shade;  ///< Over the picture of a locked map.
    Ref<Button> btnSelect;
    Ref<Label> txtSelect;
    Ref<Button> btnAds;
    Ref<Node> iconSelect;  ///< Marks the map in use.
    Ref<Label> txtName;
    Ref<Label> txtHp;
    Ref<Label> txtDmg;
    Ref<Label> txtLock;
    Ref<Label> txtDescription;
    Ref<Node> dmgBG;
    Ref<Node> hpBG;
    Ref<Node> txtFree;  ///< Stands in for the bonuses of a map without any.

    ItemID mapID = ItemID::None;
    // In per cent.
    int dmgInc = 0;
    int hpInc = 0;

private:
    void OnSelect();
    void OnVideo();
};
