/*
 * Displays the profile's amount of one item minus what is held back, and redraws when either
 * changes for that item.
 */
#include "core/widgets/ItemValueUI.h"

#include "core/GameEvent.h"
#include "core/util/NumberUtils.h"
#include "core/widgets/HeldBack.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void ItemValueUI::SetData(ItemID id) {
    itemID = id;
    icon->sprite = SpriteManager::Instance().GetSprite(id, 0);
    // The listeners hear only of later changes, so the present amount has to be drawn here.
    Refresh();
    GameEvent::OnItemChanged.AddListener(this, &ItemValueUI::OnItemChanged);
    HeldBack::OnChanged.AddListener(this, &ItemValueUI::OnShownChanged);
}

void ItemValueUI::Refresh() {
    const std::int64_t shown = User::Instance()[itemID] - HeldBack::Of(itemID);
    // With 500 owned and 120 held, 380 goes to the formatter; a hold larger than the balance gives
    // 0 instead of a negative number.
    txtValue->SetText(NumberUtils::ToKMB(NumberUtils::Saturate(std::max<std::int64_t>(shown, 0))));
}

void ItemValueUI::OnItemChanged(ItemID id, int /*amount*/) {
    if (id == itemID) Refresh();
}

void ItemValueUI::OnShownChanged(ItemID id) {
    if (id == itemID) Refresh();
}
