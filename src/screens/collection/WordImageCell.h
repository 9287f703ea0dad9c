#pragma once

#include "content/Item.h"
#include "engine/render/Material.h"

/// A fighter's picture: in full once the player owns it, else its shape alone.
class WordImageCell : public Item {
public:
    void SetData(ItemID id);

    Ref<Image> icon;
    engine::Material blackMat = engine::Material::Silhouette;
    engine::Material whiteMat = engine::Material::Normal;
    Color white = Color::White;
    Color black = Color::Hex(0x23203f);
};
