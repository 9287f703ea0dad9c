#pragma once

#include <vector>

#include "core/BaseScene.h"

class CharacterData;

/// The two buttons that sell, for money, a fighter two tiers above the player's best of its family.
class InAppOffers : public Component {
public:
    /// The fighter two steps further along that merge order, or its last.
    static ItemID FindInappUnitID(const std::vector<CharacterData>& listMergeOrder, ItemID currentMaxID);

    /// Chooses the fighters by those on the board, and shows their figures.
    void GetInAppButtonAnim();
    void SetShown(bool shown);

    BaseScene::InAppOffer offer;

    Ref<Button> btnInAppMelee;
    Ref<Button> btnInAppRange;
    Ref<Node> meleeTf;
    Ref<Node> rangeTf;

private:
    void ShowOffer(ItemID heroID, Button& button, Node& heroTf);
    static void OnInApp(ItemID heroID);
};
