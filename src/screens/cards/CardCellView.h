#pragma once

#include "content/Item.h"
#include "engine/render/Material.h"

struct CharacterData;

/// A fighter of a merge order: its name, picture, base health and base attack, in grey until the player owns it.
class CardCellView : public Item {
public:
    void SetData(const CharacterData& record);

    Ref<Label> txtName;
    Ref<Image> icon;
    Ref<Label> txtHP;
    Ref<Label> txtDamage;
    Ref<Image> bg;
    Ref<Image> cardBg;
    engine::Material matGray = engine::Material::Grey;
    engine::Material matDefault = engine::Material::Normal;

    /// The catalogue's, which lasts for the whole run.
    const CharacterData* data = nullptr;
};
