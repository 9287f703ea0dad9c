#pragma once

#include "content/Item.h"
#include "data/SpriteManager.h"
#include "engine/ui/Image.h"

/// A pooled picture of an item, on top of any kind of live content.
template <class Base>
class PooledIcon : public Base {
public:
    void SetData(ItemID item) { icon->sprite = SpriteManager::Instance().GetSprite(item, 0); }

    LastingRef<Image> icon;
};

/// What the purchase broker's flights are made of.
class ItemIcon : public PooledIcon<Item> {};

/// What the flights of `FxClaimItem` are made of.
class ItemMove : public PooledIcon<ILiveContentPoolable> {};

/// One fighter in a row of the versus screen.
class IconLoadingItem : public PooledIcon<Item> {};
