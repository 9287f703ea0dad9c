#pragma once

#include "core/popup/Popup.h"
#include "screens/shared/HeroFigures.h"

/// Presents a fighter that the player has just got and, for a new one, offers gold for a video.
class PopupNewCharacter : public Popup {
public:
    /// Unlocks the fighter and opens this screen for it; null, and nothing happens, when the player had it already.
    /// Does not put it on the board: see `BattleScene::Grant`.
    static PopupNewCharacter* RevealIfNew(ItemID heroID, std::string_view title = "New character");
    /// Opens this screen and unlocks nothing. Null when it is open already.
    static PopupNewCharacter* Reveal(ItemID heroID, std::string_view title, bool isNewHero);

    void SetData(std::string_view title, ItemID heroID, bool isNewHero);

    Ref<Node> heroTf;
    Ref<Label> txtName;
    Ref<Label> atkTxt;
    Ref<Label> hpText;
    Ref<Label> txtTitle;
    Ref<Label> goldAdsTxt;
    Ref<Button> btnCool;  ///< Closes the screen.
    Ref<Button> btnAds;
    Ref<Node> iconGold;  ///< Where the gold flies from.

private:
    void OnAds();
    void OnClaim();

    int goldReward = 0;
    bool claimed_ = false;
    HeroFigures spawnedHeros;
};
