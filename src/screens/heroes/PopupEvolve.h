#pragma once

#include "core/popup/Popup.h"
#include "data/UpgradeData.h"
#include "screens/heroes/EvolveUI.h"

class AnimButton;
class CharacterData;
struct UserHero;

/// Raises a hero's star once its level has reached the limit, showing it before and after. It costs nothing.
class PopupEvolve : public Popup {
public:
    void SetData(ItemID hero, const UpgradeRequire& evolveRequire);
    void OnShow() override;

    void OnEvolveClicked();
    void OnEvolve();

    Ref<Node> oldHeroTf;
    Ref<Node> newHeroTf;
    Ref<Image> oldIconRank;
    Ref<Image> newIconRank;
    Ref<EvolveUI> newHero;
    Ref<AnimButton> btnEvolve;
    Color highlightColor = Color::Hex(0x8dff6a);

    ItemID heroID = ItemID::None;
    UserHero* userHero = nullptr;
    const CharacterData* heroData = nullptr;
    UpgradeRequire require;

private:
    void SpawnHero(int skinIdx, Node& parent);
};
