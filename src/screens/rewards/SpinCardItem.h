#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

/// One card of the card spin. It is part of that screen, not pooled, so a clean-up leaves it alone.
class SpinCardItem : public Component {
public:
    /// Draws the card's fighter, melee or ranged: the lower the `rate`, the higher its tier.
    void SetData(ItemID cardID, float rate);

    ItemID spinCardID = ItemID::None;  ///< Its row of the odds.
    ItemID heroID = ItemID::None;

    Ref<Node> hightLightBG;
    Ref<Image> face;
    std::vector<const Sprite*> tierFaces;  ///< By merge order, for every tier that a card can show.
    Ref<Image> iconHero;
    Ref<Label> heroName;
    Ref<Label> dmgTxt;
    Ref<Label> hpTxt;
};
