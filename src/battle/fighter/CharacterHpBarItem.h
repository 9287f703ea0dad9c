#pragma once

#include "content/Item.h"
#include "data/CharacterSide.h"
#include "engine/render/SpriteRenderer.h"

/// The picture of a health bar.
class CharacterHpBarItem : public Item {
public:
    void SetData(CharacterSide side) { slider->color = side == CharacterSide::Player ? playerColor : enemyColor; }

    Ref<engine::SpriteRenderer> slider;  ///< The fill, on a node at its left end.
    Color playerColor;
    Color enemyColor;
};
