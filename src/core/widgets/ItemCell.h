#pragma once

#include "core/Prelude.h"
#include "data/SpriteManager.h"
#include "engine/ui/Image.h"

namespace Korvan::Core {

/// The base of the interface cells that stand for one item.
class ItemCell : public Component {
public:
    virtual void SetData(ItemID id, bool skipIcon = false) {
        itemID = id;
        if (!skipIcon) icon->sprite = SpriteManager::Instance().GetSprite(id, 0);
    }
    virtual void Reset() {
        itemID = ItemID::None;
        icon->sprite = nullptr;
    }

    Ref<Image> icon;
    ItemID itemID = ItemID::None;
};

}  // namespace Korvan::Core

using Korvan::Core::ItemCell;
