#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

struct ItemSprite {
    ItemID ID = ItemID::None;
    const Sprite* sprite = nullptr;
    std::vector<const Sprite*> others;  ///< Star tiers, skins or the seasonal look, by position.
};

/// The icon of each item, from `data/sprites.json`. Fighters need no entry there: the player's have their plain
/// portrait at index 0 and the evolved one at 1, and all others the evolved one at 0.
class SpriteManager {
public:
    static SpriteManager& Instance();
    explicit SpriteManager(const Json& file);

    /// Null when the item has none at that index.
    const Sprite* GetSprite(ItemID id, int index = 0) const;
    /// The main sprite, or in a festive theme the first of the others.
    const Sprite* GetSpriteTheme(ItemID id) const;

    std::vector<ItemSprite> itemSprites;
};
