#include "core/widgets/ItemValueUI.h"

#include "core/GameEvent.h"
#include "core/util/NumberUtils.h"
#include "data/SpriteManager.h"
#include "data/User.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void ItemValueUI::SetData(ItemID id) {
    itemID = id;
    icon->sprite = SpriteManager::Instance().GetSprite(id, 0);
    Refresh();
    GameEvent::OnItemChanged.AddListener(this, &ItemValueUI::OnItemChanged);
}

void ItemValueUI::Refresh() {
    txtValue->SetText(NumberUtils::ToKMB(User::Instance()[itemID]));
}

void ItemValueUI::OnItemChanged(ItemID id, int /*amount*/) {
    if (id == itemID) Refresh();
}
