#pragma once

#include "core/Prelude.h"
#include "data/ItemID.h"

/// Shows one of the profile's counters, less what is held back for icons still flying to it, and follows it for the
/// rest of the scene.
class ItemValueUI : public Component {
public:
    void SetData(ItemID id);
    void Refresh();

    ItemID itemID = ItemID::None;
    Ref<Image> icon;
    Ref<Label> txtValue;

private:
    void OnItemChanged(ItemID id, int amount);
    void OnShownChanged(ItemID id);
};
