#pragma once

#include "core/popup/Popup.h"
#include "data/ItemID.h"

/// Announces a map that has been won.
class PopupNewMap : public Popup {
public:
    /// The bonuses are in per cent.
    void SetData(ItemID mapID, float hpInc, float dmgInc);

    Ref<Image> mapIcon;
    Ref<Node> iconHp;
    Ref<Node> iconAtk;
    Ref<Label> txtDmgInc;
    Ref<Label> txtHpInc;
};
