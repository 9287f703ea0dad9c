#pragma once

#include "core/popup/Popup.h"
#include "data/ItemID.h"

/// Announces a skill that has just been unlocked.
class PopupUnlockSkill : public Popup {
public:
    void SetData(ItemID skillID);

    Ref<Image> iconSkill;
    Ref<Label> txtDmg;
    Ref<Button> btnCool;

    ItemID id = ItemID::None;
};
