#pragma once

#include <functional>

#include "core/popup/Popup.h"
#include "data/UpgradeData.h"
#include "screens/heroes/EvolveUI.h"

class AnimButton;
class CharacterData;
struct UserHero;

/// Raises a hero's star once its level has reached the limit, showing it before and after. It costs nothing.
class PopupEvolve : public Popup {
public:
    /// What both hero screens do when the next step is an evolution.
    static void Open(ItemID hero, const UpgradeRequire& evolveRequire);
    /// Takes a hero step's gold through the broker. `onPaid` must hold the hero's identifier and `Ref`s only: the
    /// screen that asked may be gone by then, and the step is the player's all the same.
    static void PayGold(int price, std::function<void()> onPaid);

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
